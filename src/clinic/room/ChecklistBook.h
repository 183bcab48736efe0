// A room's list of tools, with a tick for each that is done and the coins that it pays. Closed, it is an icon
// at the left edge. Open, it blocks the room, and offers to leave early while anything is left to do.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/widget/MenuItem.h"

class ChecklistBook : public engine::Layer {
public:
    struct Entry {
        std::string_view picture;
        int coins = 20;
        bool done = false;
    };
    struct Setting {
        int closedZ;    ///< Under the title bar.
        int openZ;      ///< Over it.
        float iconDrop; ///< How far the icon hangs below 72% of the design height.
    };

    /// `tapped` answers a tap on the book and decides whether to `open` it; `leave` answers the leave button.
    ChecklistBook(const std::vector<Entry>& entries, Setting setting, engine::Callback<> tapped,
                  engine::Callback<> leave);

    const std::vector<bool>& ticks() const { return ticks_; }
    /// Ticks the entry and wiggles, the first time.
    void bookPlayAnimation(int entry);
    void open();

protected:
    bool touchBegan(const engine::Touch&) override { return open_; }

private:
    void addRow(const Entry& entry);
    void close();
    void moveBook(engine::Point position, float scale);
    void showControls();
    engine::Point iconPosition() const;

    Setting setting_;
    engine::MenuItem* book_;
    engine::MenuItem* closeItem_;
    engine::MenuItem* finishItem_;
    engine::Node* hint_;
    engine::Node* cover_;
    std::vector<engine::Node*> coverTicks_;
    std::vector<engine::Node*> tickBoxes_;
    std::vector<bool> ticks_;
    bool open_ = false;
};
