#include "desktop/text/typesetter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/owned.h"

namespace skarnwall {
namespace {

constexpr const char* kFamilies =
    "Noto Sans, Noto Sans Arabic, Noto Sans Hebrew, Noto Sans Myanmar, WenQuanYi Micro Hei";

// All text is laid out at one size, unhinted, and scaled. So it breaks alike at every resolution, and each
// font is loaded once.
constexpr float kEm = 64;
// The fonts' own line heights differ by nearly two to one. These put the capitals of each in the middle.
constexpr float kLineHeight = 1.2f * kEm;
constexpr float kBaseline = 0.96f * kEm;

constexpr float kShrinkStep = 0.95f;
/// In the units of the box: a text must fit a box that was cut to its own measure.
constexpr float kFitTolerance = 0.05f;
constexpr int kLongestSide = 4096;

float FromPango(int units) {
    return static_cast<float>(units) / PANGO_SCALE;
}

std::string_view LanguageOf(std::string_view locale) {
    return locale.substr(0, locale.find_first_of("-_"));
}

/// From baseline to baseline; scripts that stack marks need more.
float LinePitch(std::string_view language) {
    if (language == "my") return 1.75f * kEm;
    return (language == "ar" ? 1.55f : 1.3f) * kEm;
}

/// Figures and Latin text on their own read from the left in every language.
bool ReadsFromRight(std::string_view language, const char* text) {
    if (language != "ar" && language != "he" && language != "iw") return false;
    for (; *text != '\0'; text = g_utf8_next_char(text)) {
        const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(text));
        if (script == G_UNICODE_SCRIPT_ARABIC || script == G_UNICODE_SCRIPT_HEBREW) return true;
    }
    return false;
}

bool StartsNumber(std::string_view word) {
    if (!word.empty() && (word.front() == '+' || word.front() == '-' || word.front() == '$'))
        word.remove_prefix(1);
    return !word.empty() && g_unichar_isdigit(g_utf8_get_char(word.data()));
}

bool EndsNumber(std::string_view word) {
    if (word.empty()) return false;
    const char* last = g_utf8_find_prev_char(word.data(), word.data() + word.size());
    return last != nullptr && g_unichar_isdigit(g_utf8_get_char(last));
}

bool StartsWord(std::string_view word) {
    return !word.empty() && g_unichar_isalpha(g_utf8_get_char(word.data()));
}

/// Where a count's unit or counter comes after it ("每 5 秒", "5 စက္ကန့်", "5초"), the word after a number is
/// its unit, even when another number follows.
bool UnitsFollowNumbers(std::string_view language) {
    return language == "zh" || language == "ko" || language == "my";
}

/// A comma, stop or section mark at its end, after which a line may break: the word is no number's label.
bool EndsClause(std::string_view word) {
    if (word.empty()) return false;
    const char* last = g_utf8_find_prev_char(word.data(), word.data() + word.size());
    switch (g_unichar_break_type(g_utf8_get_char(last))) {
        case G_UNICODE_BREAK_AFTER:
        case G_UNICODE_BREAK_CLOSE_PUNCTUATION:
        case G_UNICODE_BREAK_INFIX_SEPARATOR:
        case G_UNICODE_BREAK_EXCLAMATION: return true;
        default: return false;
    }
}

/// Where Chinese text ends with a character alone, that character and the one before it go down together:
/// the offset of the last Han character of each paragraph that only closing marks follow.
std::vector<std::size_t> LastCharacters(std::string_view text) {
    constexpr std::size_t kNone = std::string_view::npos;
    std::vector<std::size_t> last;
    std::size_t han = kNone;
    const char* end = text.data() + text.size();
    for (const char* at = text.data(); at < end; at = g_utf8_next_char(at)) {
        const gunichar letter = g_utf8_get_char(at);
        if (letter == '\n') {
            if (han != kNone) last.push_back(han);
            han = kNone;
        } else if (g_unichar_get_script(letter) == G_UNICODE_SCRIPT_HAN) {
            han = static_cast<std::size_t>(at - text.data());
        } else if (g_unichar_isalnum(letter)) {
            han = kNone;
        }
    }
    if (han != kNone) last.push_back(han);
    return last;
}

/// Word joiners where a line must not break though the Unicode rules let it, since they let Chinese and
/// Korean break between any two letters: after each figure that a letter follows, so that "5" and "초" stay
/// together; in Korean, everywhere but at spaces, as Korean breaks between words; and in Chinese, before a
/// last character, so that no line holds one alone.
std::string JoinLetters(std::string_view text, std::string_view language) {
    const bool unitsFollow = UnitsFollowNumbers(language);
    const bool wordsWhole = language == "ko";
    const std::vector<std::size_t> lastCharacters =
        language == "zh" ? LastCharacters(text) : std::vector<std::size_t>{};
    const auto joined = [&](gunichar before, gunichar after, std::size_t at) {
        if (g_unichar_isspace(before) || g_unichar_isspace(after)) return false;
        if (unitsFollow && g_unichar_isdigit(before) && g_unichar_isalpha(after)) return true;
        return wordsWhole || std::ranges::find(lastCharacters, at) != lastCharacters.end();
    };
    std::string bound;
    const char* end = text.data() + text.size();
    for (const char* at = text.data(); at < end;) {
        const char* next = g_utf8_next_char(at);
        bound.append(at, next);
        if (next < end && joined(g_utf8_get_char(at), g_utf8_get_char(next),
                                 static_cast<std::size_t>(next - text.data()))) {
            bound += "\u2060";
        }
        at = next;
    }
    return bound;
}

/// Where the sentence runs from the right, a figure is set apart from its words, so that it reads as it does
/// alone and on the cards: after an Arabic letter the Unicode rules take the "18" of "$18" for an Arabic
/// number, leave the sign neutral, and show "18$". What follows its last figure, such as a stop, stays
/// outside.
void AppendWord(std::string& text, std::string_view word, bool isolateFigure) {
    if (!isolateFigure || !StartsNumber(word)) {
        text += word;
        return;
    }
    std::size_t figureEnd = 0;
    for (const char* at = word.data(); at < word.data() + word.size(); at = g_utf8_next_char(at)) {
        if (g_unichar_isdigit(g_utf8_get_char(at))) figureEnd = g_utf8_next_char(at) - word.data();
    }
    // Left-to-right isolate .. pop directional isolate, written from their code points so that no literal of
    // the source holds an isolate left open.
    const auto add = [&text](gunichar mark) {
        std::array<char, 6> bytes{};
        text.append(bytes.data(), static_cast<size_t>(g_unichar_to_utf8(mark, bytes.data())));
    };
    add(0x2066);
    text += word.substr(0, figureEnd);
    add(0x2069);
    text += word.substr(figureEnd);
}

/// A number stays on the line of its words ("Stufe 1", "Wave 3/5", "6 Sekunden"): the space before it, or
/// before a sign that leads it, becomes a no-break space, and so does the space between it and the word after
/// it, unless that word leads a number of its own. So "Stufen 1 bis 4 sowie" breaks as "Stufen 1 | bis 4
/// sowie" and no run reaches past the words next to a number. Where units follow numbers, the word after a
/// number always stays with it, and a word that ends a clause is not bound to the number after it: so
/// "ဝင်ငွေ၊ 5 စက္ကန့်တိုင်း 1/6" breaks as "ဝင်ငွေ၊ | 5 စက္ကန့်တိုင်း 1/6".
std::string BindNumbers(std::string_view text, std::string_view language, bool fromRight) {
    const bool unitsFollow = UnitsFollowNumbers(language);
    std::vector<std::string_view> words;
    for (std::size_t from = 0;;) {
        const std::size_t space = text.find(' ', from);
        words.push_back(text.substr(from, space - from));
        if (space == std::string_view::npos) break;
        from = space + 1;
    }
    std::string bound;
    const auto append = [&bound, fromRight](std::string_view word) { AppendWord(bound, word, fromRight); };
    append(words.front());
    for (std::size_t gap = 1; gap < words.size(); ++gap) {
        const std::string_view before = words[gap - 1];
        const std::string_view after = words[gap];
        const bool leadsNumber = gap + 1 < words.size() && StartsNumber(words[gap + 1]);
        const bool labels = StartsNumber(after) && !(unitsFollow && EndsClause(before));
        const bool unit = EndsNumber(before) && StartsWord(after) && (unitsFollow || !leadsNumber);
        bound += labels || unit ? "\u00a0" : " ";
        append(after);
    }
    return JoinLetters(bound, language);
}

TextAlign Mirrored(TextAlign align) {
    if (align == TextAlign::Center) return align;
    return align == TextAlign::Left ? TextAlign::Right : TextAlign::Left;
}

Bitmap WhiteWithCoverage(cairo_surface_t& surface) {
    cairo_surface_flush(&surface);
    Bitmap bitmap(cairo_image_surface_get_width(&surface), cairo_image_surface_get_height(&surface));
    const unsigned char* row = cairo_image_surface_get_data(&surface);
    for (int y = 0; y < bitmap.height; ++y, row += cairo_image_surface_get_stride(&surface)) {
        for (int x = 0; x < bitmap.width; ++x) bitmap.at(x, y) = {255, 255, 255, row[x]};
    }
    return bitmap;
}

}  // namespace

/// Lengths are in layout units, `kEm` to the em, with y running down.
class Typesetter::Paragraph {
public:
    Paragraph() : context(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options.get());
        pango_context_set_round_glyph_positions(context.get(), FALSE);
        pango_font_description_set_family(font.get(), kFamilies);
        pango_font_description_set_absolute_size(font.get(), kEm * PANGO_SCALE);
    }

    TextMetrics Set(const TextRequest& request) {
        Fill(request);
        const float smallest = request.style.size / kEm * TextRequest::kSmallestTextShare;
        scale = request.style.size / kEm;
        if (request.style.wrap && request.box.x > 0) {
            WrapAndShrink(request.box, smallest);
        } else {
            MeasureLines();
            if (request.box.x > 0 && size.x > 0) scale = std::min(scale, request.box.x / size.x);
            if (request.box.y > 0) scale = std::min(scale, request.box.y / size.y);
            scale = std::max(scale, smallest);
        }
        return {size * scale, fits(request.box), pango_layout_get_unknown_glyphs_count(layout.get()) > 0};
    }

    Glyphs Paint(float pixelsPerUnit) const {
        const float zoom = scale * pixelsPerUnit;
        // Margins of whole pixels keep neighbouring labels on one baseline; the last one is for the
        // filtering.
        const auto side = [zoom](float length, float beyond) {
            const float pixels = std::ceil(length * zoom) + 2 * (std::round(beyond * zoom) + 1);
            return static_cast<int>(std::clamp<float>(pixels, 1, kLongestSide));
        };
        const Vec2 margin = overhang();
        const int width = side(size.x, margin.x);
        const int height = side(size.y, margin.y);
        const Vec2 corner = (Vec2{static_cast<float>(width), static_cast<float>(height)} - size * zoom) / 2;

        const Owned<cairo_surface_t, cairo_surface_destroy> surface(
            cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
        const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
        for (const Line& line : lines) {
            const Vec2 start = corner + origin(line) * zoom;
            cairo_identity_matrix(cairo.get());
            cairo_move_to(cairo.get(), start.x, std::round(start.y));
            cairo_scale(cairo.get(), zoom, zoom);
            // As outlines, since this cairo would move each glyph to a whole pixel and spoil the spacing.
            pango_cairo_layout_line_path(cairo.get(), line.glyphs);
            cairo_fill(cairo.get());
        }
        return {WhiteWithCoverage(*surface), align};
    }

private:
    struct Line {
        PangoLayoutLine* glyphs;
        float baseline;
        float width;
        /// From the line's origin.
        Rect ink;
    };

    void Fill(const TextRequest& request) {
        const Owned<char, g_free> text(g_utf8_make_valid(std::string(request.text).c_str(), -1));
        const std::string_view language = LanguageOf(request.locale);
        const bool fromRight = ReadsFromRight(language, text.get());
        pitch = LinePitch(language);
        align = fromRight && request.style.wrap ? Mirrored(request.style.align) : request.style.align;

        pango_context_set_language(context.get(),
                                   pango_language_from_string(std::string(request.locale).c_str()));
        pango_context_set_base_dir(context.get(), fromRight ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
        pango_font_description_set_weight(font.get(),
                                          request.style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        layout.reset(pango_layout_new(context.get()));
        pango_layout_set_auto_dir(layout.get(), FALSE);
        pango_layout_set_font_description(layout.get(), font.get());
        pango_layout_set_text(layout.get(), BindNumbers(text.get(), language, fromRight).c_str(), -1);
    }

    /// A word is broken only when shrinking has not helped.
    void WrapAndShrink(Vec2 box, float smallest) {
        for (;; scale = std::max(smallest, scale * kShrinkStep)) {
            const bool last = scale <= smallest;
            pango_layout_set_wrap(layout.get(), last ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
            pango_layout_set_width(layout.get(),
                                   pango_units_from_double((box.x + kFitTolerance / 2) / scale));
            MeasureLines();
            if (last || fits(box)) return;
        }
    }

    void MeasureLines() {
        lines.clear();
        size = {0, kLineHeight - pitch};
        for (GSList* node = pango_layout_get_lines_readonly(layout.get()); node; node = node->next) {
            auto* glyphs = static_cast<PangoLayoutLine*>(node->data);
            PangoRectangle ink;
            PangoRectangle logical;
            pango_layout_line_get_extents(glyphs, &ink, &logical);
            const Vec2 inkCorner{FromPango(ink.x), FromPango(ink.y)};
            lines.push_back({glyphs,
                             kBaseline + pitch * static_cast<float>(lines.size()),
                             FromPango(logical.width),
                             {inkCorner, inkCorner + Vec2{FromPango(ink.width), FromPango(ink.height)}}});
            size = {std::max(size.x, lines.back().width), size.y + pitch};
        }
    }

    bool fits(Vec2 box) const {
        const auto within = [this](float length, float room) {
            return room <= 0 || length * scale <= room + kFitTolerance;
        };
        return within(size.x, box.x) && within(size.y, box.y);
    }

    Vec2 origin(const Line& line) const {
        const float room = align == TextAlign::Left ? 0 : size.x - line.width;
        return {align == TextAlign::Center ? room / 2 : room, line.baseline};
    }

    /// How far the ink reaches beyond the block on its worse side.
    Vec2 overhang() const {
        Vec2 most;
        for (const Line& line : lines) {
            const Vec2 before = -(origin(line) + line.ink.min);
            const Vec2 after = origin(line) + line.ink.max - size;
            most = {std::max({most.x, before.x, after.x}), std::max({most.y, before.y, after.y})};
        }
        return most;
    }

    Owned<PangoContext, g_object_unref> context;
    Owned<PangoFontDescription, pango_font_description_free> font{pango_font_description_new()};
    Owned<PangoLayout, g_object_unref> layout;
    std::vector<Line> lines;
    Vec2 size;
    float pitch = 0;
    /// Box units to a layout unit.
    float scale = 1;
    TextAlign align = TextAlign::Center;
};

Typesetter::Typesetter() = default;
Typesetter::~Typesetter() = default;

TextMetrics Typesetter::Measure(const TextRequest& request) {
    return paragraph().Set(request);
}

Typesetter::Glyphs Typesetter::Paint(const TextRequest& request, float pixelsPerUnit) {
    paragraph().Set(request);
    return paragraph().Paint(pixelsPerUnit);
}

Typesetter::Paragraph& Typesetter::paragraph() {
    if (!reused) reused = std::make_unique<Paragraph>();
    return *reused;
}

}  // namespace skarnwall

/// Read by LeakSanitizer: fontconfig keeps its patterns behind offsets, which look like leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
