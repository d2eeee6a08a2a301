#include "engine/text/localization.h"
#include "engine/text/typesetter.h"
#include "support/engine_test.h"

namespace {

using LineBreaks = EngineTest;

struct Wrapping {
    const char* language;
    const char* text;
    float width;
    std::vector<std::string> lines;
};

// Texts of the game, in boxes as narrow as its hint cards and popups give them.
TEST_F(LineBreaks, KeepWordsAndPhrasesWhole) {
    const Wrapping kCases[] = {
        // Thai runs its words together and spaces its phrases: the line ends at the space.
        {"Thai",
         "ครัวนี้เป็นของคุณแล้ว! เสิร์ฟทุกคนและเติมแถบด้านบนเพื่อรับดาว",
         560,
         {"ครัวนี้เป็นของคุณแล้ว! ", "เสิร์ฟทุกคนและเติมแถบด้านบนเพื่อรับดาว"}},
        // A phrase too long for the line breaks between two of its words.
        {"Thai", "ครัวที่ดีขึ้นทำอาหารเร็วขึ้นและได้เงินมากขึ้น", 300, {"ครัวที่ดีขึ้นทำอาหารเร็ว", "ขึ้นและได้เงินมากขึ้น"}},
        // Never before the repetition mark, though a space comes before it.
        {"Thai", "อร่อยที่สุดในย่านนี้! ดูวิดีโอสั้น ๆ แล้วรับห่อนี้ไปเลย", 420, {"อร่อยที่สุดในย่านนี้! ", "ดูวิดีโอสั้น ๆ แล้วรับห่อนี้ไปเลย"}},
        // Japanese breaks between phrases, not inside フライパン nor before a small kana or a closing mark.
        {"Japanese",
         "あっ、ソーセージが焦げた！フライパンをタップして捨てよう。",
         330,
         {"あっ、ソーセージが", "焦げた！フライパンを", "タップして捨てよう。"}},
        {"Japanese",
         "注文がそろったね。お客さんをタップして出そう！",
         330,
         {"注文がそろったね。", "お客さんを", "タップして出そう！"}},
        // Korean may break between any two syllables, but its words are spaced.
        {"Korean",
         "기다리기 힘든가요? 트럭을 바로 부를 수 있어요.",
         330,
         {"기다리기 힘든가요? 트럭을 ", "바로 부를 수 있어요."}},
        {"Chinese", "你有两只手！点击咖啡机拿一杯咖啡。", 330, {"你有两只手！", "点击咖啡机拿一杯咖啡。"}},
    };
    for (const Wrapping& wrapping : kCases) {
        engine::Localization::SetLanguage(wrapping.language);
        const engine::TypesetText typeset(wrapping.text, engine::TextStyle{.size = 25}.Wrapped(), {wrapping.width, 0},
                                          1);
        EXPECT_EQ(typeset.Lines(), wrapping.lines) << wrapping.text;
    }
}

}  // namespace
