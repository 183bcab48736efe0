// The stickers of one album page, in a frame of the design size. Those still missing are silhouettes. Those
// that the player holds wait in a tray, and are offered one by one to be dragged onto their silhouettes.
#pragma once

#include "sticker/data/Records.h"
#include "sticker/widgets/StickersUtil.h"

namespace Sticker {

class STKPaperStickers : public engine::Node {
public:
    static STKPaperStickers* create() { return engine::make<STKPaperStickers>(); }

    /// Builds the page with this number.
    void initStickers1(int page);

    /// A sticker at its place on the page: black and numbered until it is stuck, and then tinted `stuck`.
    static engine::Sprite* addSilhouette(engine::Node* parent, const PhotoPaper& page,
                                         const Stickers& sticker,
                                         engine::Color stuck = engine::colors::white);
    /// Those of the page's stickers that the catalogue has.
    static StickerList stickersOf(const PhotoPaper& page);

private:
    struct Waiting {
        VXTouchableSprite* button;
        engine::Sprite* silhouette;
        int id;
    };

    /// Puts a sticker into the tray.
    void inittiezhi(engine::Node* group, const Stickers& sticker, engine::Sprite* silhouette);
    /// Offers the last sticker of the tray.
    void donghuan();
    void touchEvent(engine::WidgetButton* button, engine::WidgetEvent event);
    void didMove();
    void didEnd();
    /// The offered sticker has settled on the page.
    void tihuan();
    /// Celebrates if the page is done.
    void setIsdo() const;

    int pageId_ = 0;
    std::vector<Waiting> tray_;
};

} // namespace Sticker
