// The nurse who slides in at the bottom left with a speech bubble. She names the score to reach, or without a
// word tells of the won stickers.
#pragma once

#include "engine/effect/Rig.h"
#include "engine/scene/Label.h"

class NurseNode : public engine::Node {
public:
    static NurseNode* create() { return engine::make<NurseNode>(); }
    NurseNode();

    const std::string& getWord() const { return word_; }
    void setWord(std::string word) { word_ = std::move(word); }

    /// She slides in, and then speaks.
    void nurseShow();
    void nurseHide();

private:
    void nurseSpeak();

    std::string word_;
    engine::Node* container_;
    engine::Rig* nurseAnimation_;
    engine::Sprite* bubble_;
    engine::Sprite* bubblePicture_;
    engine::Label* wordLabel_;
};
