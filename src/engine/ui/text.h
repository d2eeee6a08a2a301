#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/text_style.h"
#include "engine/ui/graphic.h"

namespace engine {

// A label, centred in the height of its object's rectangle and shrunk to fit it.
class Text : public Graphic {
public:
    explicit Text(TextStyle textStyle = {});
    ~Text() override;

    TextStyle style;

    void SetText(std::string text);
    void SetNumber(long number) { SetText(std::to_string(number)); }
    // Shows a term's translation, with "{0}", "{1}"... filled in, and follows changes of language.
    void SetTerm(std::string term, std::vector<std::string> arguments = {});
    // The same for words that code puts together from terms: `compose` runs now, and after each change of language.
    void SetWords(std::function<std::string()> compose);
    const std::string& GetText() const;

    // It leaves its box even at its smallest, or a glyph is missing.
    bool Overflows() const;

    void Paint(Painter& painter, int raise) override;

private:
    struct Cache;

    mutable std::string text_;
    std::function<std::string()> compose_;
    mutable std::string translatedInto_;
    mutable std::unique_ptr<Cache> cache_;
};

}  // namespace engine
