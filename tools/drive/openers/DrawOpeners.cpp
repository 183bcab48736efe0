/*
 * Opens the drawing studio, its save menu and its background control. The studio gets its paper
 * and first picture from a host, which stands in the scene below and receives the finished drawing
 * through the same delegate interface.
 */
#include "draw/DrawScene.h"
#include "draw/menus/DrawSaveMenu.h"
#include "draw/widgets/DrawBgTypeSegmentedControl.h"
#include "drive/Opener.h"
#include "drive/Package.h"
#include "toolkit/Build.h"

using namespace engine;
using namespace PintraDraw;

namespace drive {
namespace {

/// Gives the studio a sheet of paper. Afterwards it shows the drawing, and keeps it in the save folder.
class StudioHost : public Layer, public DrawSceneDelegate {
public:
    explicit StudioHost(bool startsWithPet) : startsWithPet_(startsWithPet) {}

    Node* backgroundNodeForDrawScene(DrawScene* scene) override {
        auto* paper = Scale9Sprite::create(sample("paper.png"));
        // The paper leaves out the height of the top bar, so the sheet does not reach under it.
        paper->setSize({scene->width(), scene->height() - DrawScene::kTopBarHeight});
        return paper;
    }

    Node* startNodeForDrawScene(DrawScene*) override {
        // A null node means that the sheet starts empty.
        return startsWithPet_ ? Sprite::create(sample("sitter.png")) : nullptr;
    }

    void drawSceneDidFinish(Node* background, Node* doodle) override {
        // The background goes in first, so the doodle lies over it.
        addAt(this, background, kMiddle);
        addAt(this, doodle, kMiddle);
        // The cast is unchecked: the doodle must be a `RenderTexture`, as only that can be saved.
        static_cast<RenderTexture*>(doodle)->save("drawing.png");
    }

private:
    bool startsWithPet_;
};

/// 1 starts with an empty sheet, and 2 with a pet on it.
void openStudio(int number) {
    auto* host = make<StudioHost>(number == 2);
    // The host is shown before the studio is pushed, so it is in the scene underneath when the
    // studio finishes and hands the drawing back.
    showWidget(host);
    director().pushScene(DrawScene::scene(host));
}

void openSaveMenu(int) {
    auto* menu = DrawSaveMenu::create();
    // The menu cannot close the layer around it by itself, so its close action is tied to that
    // layer, which exists only after the pop-up is opened.
    auto* popLayer = openPopUp<ZXDropDownPopLayer>(showWidget(), menu);
    menu->setCloseSelector({popLayer, &ZXPopLayer::close});
}

} // namespace

Openers drawOpeners() {
    return {
        {"DrawScene", openStudio},
        {"DrawSaveMenu", openSaveMenu},
        {"DrawBgTypeSegmentedControl",
         [](int) { addAt(showWidget(), DrawBgTypeSegmentedControl::create(), kMiddle); }},
    };
}

} // namespace drive
