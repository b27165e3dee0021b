#include "bridge/parental_gate.h"

#include "engine/core/action.h"
#include "engine/core/color_rect.h"
#include "engine/core/director.h"
#include "engine/core/menu.h"
#include "engine/core/sprite.h"
#include "engine/services/audio.h"
#include "engine/services/host.h"
#include "engine/services/random.h"
#include "kit/words.h"

using namespace engine;

namespace {

// The card, centred; points in canvas points.
constexpr Color4 kVeil{40, 24, 48, 150};
constexpr std::string_view kCard = "c_gate_card.png";
constexpr Point kCardAt = engine::kCanvasCentre;
constexpr float kCardInSec = 0.25f;

// Text: who it is for, then the question, in the game's marker font.
constexpr std::string_view kFont = "f_MarkerFelt.ttf";
constexpr Point kForGrownUpsAt{320, 712};
constexpr float kForGrownUpsSize = 36;
constexpr Point kQuestionAt{320, 656};
constexpr float kQuestionSize = 30;
constexpr Color3 kInk{74, 44, 79};
constexpr Color3 kAccent{126, 91, 214};

// The answer's two slots and the ten keys (1..9, then 0), in two rows of five.
constexpr std::string_view kSlot = "c_gate_slot.png";
constexpr Point kSlotAt[ParentalGate::kDigits] = {{272, 560}, {368, 560}};
constexpr float kDigitSize = 54;
constexpr std::string_view kKey = "c_gate_key.png";
constexpr std::string_view kKeyPressed = "c_gate_key_p.png";
constexpr float kKeyScale = 0.85f;
constexpr float kKeyRowY[2] = {430, 318};
constexpr float kKeyFirstX = 112, kKeyStepX = 104;
constexpr float kKeyDigitSize = 46;
constexpr float kKeyDigitLift = 4;  // the key's face is above its shadow
constexpr float kPressedDrop = 4;   // the pressed picture is drawn this much lower
constexpr int kKeyOrder[ParentalGate::kKeys] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};

constexpr std::string_view kClose = "c_btn_store_3.png";
constexpr std::string_view kClosePressed = "c_btn_store_3_p.png";
constexpr Point kCloseAt{566, 880};

// Factors 4..9, so every answer has two digits and a guess has one chance in a hundred.
constexpr int kLowestFactor = 4, kFactorCount = 6;

// The card's words in the game's languages: the grown-up reads them in their own.
struct GateWords {
    std::string_view language;  // as the asset locator names it; "" is English
    std::string_view forGrownUps;
    std::string_view before, between, after;  // before + first + between + second + after
    std::array<std::string_view, kFactorCount> factors;  // four .. nine
};
constexpr GateWords kGateWords[] = {
    {"", "For grown-ups", "What is ", " times ", "?", {"four", "five", "six", "seven", "eight", "nine"}},
    {"es", "Para adultos", "¿Cuánto es ", " por ", "?", {"cuatro", "cinco", "seis", "siete", "ocho", "nueve"}},
    {"fr", "Pour les grands", "Combien font ", " fois ", " ?", {"quatre", "cinq", "six", "sept", "huit", "neuf"}},
    {"de", "Für Erwachsene", "Wie viel ist ", " mal ", "?", {"vier", "fünf", "sechs", "sieben", "acht", "neun"}},
    {"pt", "Para adultos", "Quanto é ", " vezes ", "?", {"quatro", "cinco", "seis", "sete", "oito", "nove"}},
};

constexpr std::string_view kClick = "m_click.mp3";
constexpr std::string_view kWrong = "m_wrong.mp3";
constexpr float kShowTypedSec = 0.25f;  // the last digit shows before the card goes

Point keyPointOf(int digit) {
    for (int i = 0; i < ParentalGate::kKeys; ++i)
        if (kKeyOrder[i] == digit) return {kKeyFirstX + kKeyStepX * static_cast<float>(i % 5), kKeyRowY[i / 5]};
    return {};
}

std::unique_ptr<Label> text(std::string_view s, float size, Color3 colour, Point at) {
    auto label = Label::create(s, kFont, size);
    label->setColor(colour);
    label->setPosition(at);
    return label;
}

}  // namespace

void askGrownUp(std::function<void()> onPassed) {
    Director& d = Director::get();
    if (Scene* top = d.runningScene(); top && top->layerAs<ParentalGate>()) return;
    d.pushScene(ParentalGate::createScene(std::move(onPassed)));
}

std::unique_ptr<Scene> ParentalGate::createScene(std::function<void()> onPassed) {
    auto scene = sceneWithLayer<ParentalGate>(std::move(onPassed));
    scene->setShowsSceneBelow(true);
    return scene;
}

Point ParentalGate::keyPoint(int digit) const { return keyPointOf(digit); }
Point ParentalGate::closePoint() const { return kCloseAt; }

bool ParentalGate::init() {
    if (!Layer::init()) return false;
    first_ = kLowestFactor + engine::random().rand() % kFactorCount;
    second_ = kLowestFactor + engine::random().rand() % kFactorCount;
    const GateWords& words = wordsFor(kGateWords);
    question_.append(words.before).append(words.factors[static_cast<size_t>(first_ - kLowestFactor)]);
    question_.append(words.between).append(words.factors[static_cast<size_t>(second_ - kLowestFactor)]);
    question_.append(words.after);

    addChild(ColorRect::create(kVeil, {kCanvasWidth, kCanvasHeight}));
    auto card = Sprite::create(kCard);
    card->setPosition(kCardAt);
    card_ = addChild(std::move(card), 1);
    addChild(text(words.forGrownUps, kForGrownUpsSize, kAccent, kForGrownUpsAt), 2);
    addChild(text(question_, kQuestionSize, kInk, kQuestionAt), 2);
    for (int i = 0; i < kDigits; ++i) {
        auto slot = Sprite::create(kSlot);
        slot->setPosition(kSlotAt[i]);
        addChild(std::move(slot), 2);
        slots_[i] = addChild(text("", kDigitSize, kInk, kSlotAt[i]), 3);
    }
    auto menu = Menu::create();
    for (int i = 0; i < kKeys; ++i) {
        const int digit = kKeyOrder[i];
        auto key = MenuItemImage::create(kKey, kKeyPressed, [this, digit](Node*) { press(digit); });
        key->setPosition(keyPointOf(digit));
        key->setScale(kKeyScale);
        // The digit sits on each picture of the key, so it goes down with the pressed one.
        for (Sprite* face : {key->normalImage(), key->pressedImage()}) {
            const Size size = face->contentSize();
            const float dy = face == key->pressedImage() ? kPressedDrop : 0;
            face->addChild(text(std::to_string(digit), kKeyDigitSize, Color3{255, 255, 255},
                                {size.width / 2, size.height / 2 + kKeyDigitLift - dy}));
        }
        keys_[digit] = menu->addItem(std::move(key));
    }
    auto close = MenuItemImage::create(kClose, kClosePressed, [this](Node*) {
        audio().playEffect(kClick);
        finish(false);
    });
    close->setPosition(kCloseAt);
    close_ = menu->addItem(std::move(close));
    addChild(std::move(menu), 2);

    // Touches off the keys land on the card and do nothing; the game below is frozen anyway.
    TouchListener swallow;
    swallow.began = [](const Touch&) { return true; };
    addTouchListener(std::move(swallow));
    addKeyListener({[this](Key k) {
        if (k == Key::Back) finish(false);
    }});

    card_->setScale(0.6f);
    card_->runAction(scaleTo(kCardInSec, 1.0f));
    host().noteGate("open");
    return true;
}

void ParentalGate::press(int digit) {
    if (closing_ || typed_.size() >= kDigits) return;
    audio().playEffect(kClick);
    slots_[typed_.size()]->setString(std::to_string(digit));
    typed_ += static_cast<char>('0' + digit);
    if (typed_.size() < kDigits) return;
    const bool right = typed_ == std::to_string(answer());
    if (!right) audio().playEffect(kWrong);
    closing_ = true;
    runAction(seq(delay(kShowTypedSec), call([this, right] { finish(right); })));
}

// Closes the card first, then does what was asked: what it opens comes over the game, not the card.
void ParentalGate::finish(bool passed) {
    if (done_) return;
    done_ = true;
    closing_ = true;
    host().noteGate(passed ? "passed" : "refused");
    Director::get().popScene();
    if (passed && onPassed_) onPassed_();
}
