/*
 * Judges a drawn screen from its draw list and returns the breaches of the layout rules.
 * CheckLayout walks the top layer once, reports what a single widget can do wrong and sorts the
 * entries into texts, buttons and drawn widgets; later passes compare texts and buttons pair by
 * pair and then look at the progress bars. LayoutMark components on an object, or for badges also
 * on its ancestors, excuse it from some rules. ShippedIdsAndSpriteNames works apart from this and
 * reads table files into a set of the type that LayoutRules::forbiddenTexts takes.
 */
#include "tests/support/LayoutCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/text/Font.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutMark.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"

namespace testsupport {

namespace {

using engine::ui::DrawnAs;
using engine::ui::DrawnWidget;
using engine::ui::LayoutMark;
using engine::ui::Rect;

// Overlaps thinner than this (pixels) are a touch of edges, not a fault.
constexpr float kSliver = 2.0f;

// Rectangles that are apart or only meet at an edge give a default Rect, never a negative size.
// Spans 0..10 and 8..20 give x 8 and width 2.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// Both sides must exceed the sliver: an overlap of 50 by 2 pixels is still a touch, one of 50 by 3
// counts.
bool Share(const Rect& a, const Rect& b) {
    const Rect r = Intersect(a, b);
    return r.width > kSliver && r.height > kSliver;
}

bool Marked(const engine::GameObject& object, LayoutMark::Kind kind) {
    const auto* mark = object.GetComponent<LayoutMark>();
    return mark != nullptr && mark->kind == kind;
}

// The object itself or any ancestor carries the mark.
bool MarkedUp(const engine::GameObject* object, LayoutMark::Kind kind) {
    for (; object != nullptr; object = object->GetParent())
        if (Marked(*object, kind)) return true;
    return false;
}

// Walks up from `object`, so the order of the arguments matters; callers that want either
// direction ask twice.
bool IsAncestorOrSelf(const engine::GameObject* ancestor, const engine::GameObject* object) {
    for (; object != nullptr; object = object->GetParent())
        if (object == ancestor) return true;
    return false;
}

// Decodes UTF-8 well enough for glyph and script checks.
std::u32string Codepoints(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length and the first bits, each following byte adds six more.
        // "é" is C3 A9: n is 2, v starts as 3 and becomes (3 << 6) | 0x29 = 0xE9. A sequence cut
        // off by the end of the string yields the bits read so far.
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t v = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < n && i + k < s.size(); ++k) v = (v << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(v);
        i += static_cast<std::size_t>(n);
    }
    return out;
}

// Covers the ideographs with their extension A, CJK punctuation and the full-width forms, so a
// full-width comma alone already counts. Kana and Hangul lie outside these ranges.
bool IsCjk(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x3000 && c <= 0x303F) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// A label that passed the blank test, kept for the pairwise checks. `entry` points into the draw
// list, `shown` has its markup stripped, and `ink` is in the same coordinates as the entry's
// rectangle.
struct Text {
    const DrawnWidget* entry = nullptr;
    std::string shown;
    engine::ui::TextLayout layout;
    Rect ink;
};

// Where the laid-out lines fall: centred on the height, each line where the layout puts it.
Rect InkOf(const DrawnWidget& entry, const engine::ui::TextLayout& layout) {
    // The bounds start swapped so that the first line sets both. With a rectangle at x 100 and
    // width 200 they start as 300 and 100; a line at x 20 and width 50 makes them 120 and 170.
    // Without lines the difference is negative and the width becomes 0.
    float left = entry.rect.XMax(), right = entry.rect.x;
    for (const engine::ui::TextLine& line : layout.lines) {
        left = std::min(left, entry.rect.x + line.x);
        right = std::max(right, entry.rect.x + line.x + static_cast<float>(line.width));
    }
    const float h = layout.Height();
    // A text taller than its rectangle sticks out equally above and below: y 10, height 40 and a
    // text height of 60 give an ink from 0 to 60.
    const Rect ink{left, entry.rect.y + (entry.rect.height - h) * 0.5f, std::max(0.0f, right - left), h};
    return entry.clipped ? Intersect(ink, entry.clip) : ink;
}

}  // namespace

std::string ObjectPath(const engine::GameObject& object) {
    std::string path = object.GetName();
    for (const engine::GameObject* p = object.GetParent(); p != nullptr; p = p->GetParent()) path = p->GetName() + "/" + path;
    return path;
}

std::vector<LayoutOffence> CheckLayout(engine::World& world, int width, int height, const LayoutRules& rules) {
    std::vector<LayoutOffence> out;
    auto offend = [&out](const engine::GameObject& object, std::string rule, std::string detail = {}) {
        out.push_back({ObjectPath(object), std::move(rule), std::move(detail)});
    };
    static engine::ui::PictureFinder pictures(LONGSHOT_RESOURCES_DIR);
    engine::text::Font& font = engine::text::Font::Shared();
    // `texts`, `buttons` and `drawn` keep pointers to this list's entries, so it must stay alive
    // and unchanged until the function returns.
    const engine::ui::DrawList list = engine::ui::CollectDrawList(world, width, height, pictures);
    const Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};

    std::vector<Text> texts;
    std::vector<const DrawnWidget*> buttons;
    std::vector<const DrawnWidget*> drawn;
    for (std::size_t i = list.topLayer; i < list.entries.size(); ++i) {
        const DrawnWidget& e = list.entries[i];
        if (e.as == DrawnAs::Backdrop) continue;
        const Rect visible = e.Visible();
        // A widget with half a pixel or less to see joins none of the lists: it cannot offend
        // here, caption a button or prove that a bar is drawn.
        if (visible.width <= 0.5f || visible.height <= 0.5f) continue;
        const engine::GameObject& object = *e.widget->GetGameObject();
        drawn.push_back(&e);
        // The click area alone makes a button, whatever the widget draws. Touch surfaces stay out,
        // or they would overlap the buttons lying on them.
        if (e.widget->ClickAreaEnabled() && !Marked(object, LayoutMark::Kind::TouchSurface)) buttons.push_back(&e);
        if (e.as == DrawnAs::StandIn) {
            const auto* sprite = dynamic_cast<const engine::ui::Sprite*>(e.widget);
            offend(object, "no picture file", sprite != nullptr ? sprite->spriteName : std::string());
        }
        if (e.as == DrawnAs::Text) {
            // The cast relies on DrawnAs::Text being given to labels only.
            const auto& label = static_cast<const engine::ui::Label&>(*e.widget);
            Text t{&e, label.Label::StripMarkup(label.ShownText()), {}, {}};
            if (t.shown.find_first_not_of(" \n\t") == std::string::npos) continue;
            t.layout = engine::ui::LayoutLabel(label, e.rect.width, e.rect.height, engine::ui::PixelsPerUnit(label, e.rect.height), font);
            t.ink = InkOf(e, t.layout);
            // A size below the minimum is reported even with a MayCut mark, which excuses cutting
            // only. The else keeps it to one "does not fit" per label.
            if (t.layout.belowMinimum) offend(object, "does not fit", t.shown);
            else if (t.layout.truncated && !Marked(object, LayoutMark::Kind::MayCut)) offend(object, "does not fit", "cut: " + t.shown);
            for (char32_t c : Codepoints(t.shown)) {
                // Spaces and control characters such as line breaks need no glyph. The break below
                // limits the report to one per text.
                if (c > 0x20 && !font.HasGlyph(c)) {
                    offend(object, "missing glyph", t.shown);
                    break;
                }
            }
            if (rules.english) {
                const std::u32string cps = Codepoints(t.shown);
                if (std::any_of(cps.begin(), cps.end(), IsCjk)) offend(object, "Chinese in English", t.shown);
            }
            std::string trimmed = t.shown;
            // Only the whole text is compared, without its outer spaces: " 10234 " matches the id
            // 10234, "Item 10234" does not. The blank test above ensures that a character is left.
            trimmed.erase(0, trimmed.find_first_not_of(' '));
            trimmed.erase(trimmed.find_last_not_of(' ') + 1);
            if (rules.forbiddenTexts.count(trimmed) != 0) offend(object, "shows an id", t.shown);
            texts.push_back(std::move(t));
        }
        // Off the screen: the ink of a text, the drawn part of anything else.
        const Rect r = e.as == DrawnAs::Text && !texts.empty() && texts.back().entry == &e ? texts.back().ink : visible;
        // A touch surface that draws nothing may reach past the edges. All else gets one pixel of
        // tolerance: at width 1280 a right edge of 1281 passes and 1281.5 offends.
        if (e.as != DrawnAs::Nothing || !Marked(object, LayoutMark::Kind::TouchSurface)) {
            if (r.width > 0 && (r.x < -1 || r.y < -1 || r.XMax() > screen.width + 1 || r.YMax() > screen.height + 1))
                offend(object, "leaves the screen");
        }
    }

    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const engine::GameObject& a = *texts[i].entry->widget->GetGameObject();
            const engine::GameObject& b = *texts[j].entry->widget->GetGameObject();
            if (MarkedUp(&a, LayoutMark::Kind::Badge) || MarkedUp(&b, LayoutMark::Kind::Badge)) continue;
            if (Share(texts[i].ink, texts[j].ink)) offend(b, "texts overlap", ObjectPath(a));
        }

    // The part of a click area outside the clip does not count as an overlap.
    auto clickOf = [](const DrawnWidget& e) { return e.clipped ? Intersect(e.clickRect, e.clip) : e.clickRect; };
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const engine::GameObject& a = *buttons[i]->widget->GetGameObject();
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const engine::GameObject& b = *buttons[j]->widget->GetGameObject();
            // A button nested in another, such as one inside a clickable row, overlaps it by
            // design.
            if (IsAncestorOrSelf(&a, &b) || IsAncestorOrSelf(&b, &a)) continue;
            if (MarkedUp(&a, LayoutMark::Kind::Badge) || MarkedUp(&b, LayoutMark::Kind::Badge)) continue;
            if (Share(clickOf(*buttons[i]), clickOf(*buttons[j]))) offend(b, "buttons overlap", ObjectPath(a));
        }
        for (const Text& t : texts) {
            const engine::GameObject& label = *t.entry->widget->GetGameObject();
            // A label at or below the button's object is its own text; one placed elsewhere in the
            // tree is foreign, even when it looks like a caption.
            if (IsAncestorOrSelf(&a, &label) || MarkedUp(&label, LayoutMark::Kind::Badge) || MarkedUp(&a, LayoutMark::Kind::Badge))
                continue;
            if (Share(t.ink, clickOf(*buttons[i]))) offend(label, "text over a button", ObjectPath(a));
        }
        // A caption: a text or a picture drawn by the button or one of its own children.
        const bool captioned = std::any_of(drawn.begin(), drawn.end(), [&](const DrawnWidget* e) {
            const engine::GameObject* o = e->widget->GetGameObject();
            if (!IsAncestorOrSelf(&a, o)) return false;
            if (e->as == DrawnAs::Picture) return true;
            if (e->as != DrawnAs::Text) return false;
            const auto& label = static_cast<const engine::ui::Label&>(*e->widget);
            // Blank labels entered `drawn` before the first loop skipped them, so the text is
            // tested again here.
            return label.PlainText().find_first_not_of(" \n\t") != std::string::npos;
        });
        if (!captioned) offend(a, "no caption");
    }

    // Bars are taken from the world, because the draw list cannot tell of a foreground that is
    // absent from it.
    for (const engine::ui::ProgressBar* bar : world.FindAll<engine::ui::ProgressBar>()) {
        const engine::GameObject& object = *bar->GetGameObject();
        if (!object.ActiveInHierarchy() || !bar->IsEnabled()) continue;
        // Only bars on the checked layer: one of their widgets is drawn there.
        const bool onTop = std::any_of(drawn.begin(), drawn.end(),
                                       [&](const DrawnWidget* e) { return IsAncestorOrSelf(&object, e->widget->GetGameObject()); });
        if (!onTop) continue;
        const engine::ui::Sprite* fg = bar->foreground.Get();
        const bool shows = fg != nullptr && std::any_of(drawn.begin(), drawn.end(), [&](const DrawnWidget* e) {
                               return e->widget == fg && e->as == DrawnAs::Picture;
                           });
        if (!shows) offend(object, "bar draws nothing");
    }
    return out;
}

std::unordered_set<std::string> ShippedIdsAndSpriteNames(const std::string& resourcesRoot) {
    std::unordered_set<std::string> out;
    // Subfolders are not searched, and a missing Datas folder makes the iterator throw.
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(resourcesRoot) / "Datas")) {
        if (file.path().extension() != ".json") continue;
        std::ifstream in(file.path());
        // With exceptions turned off, a broken file parses to a discarded value, which is no array
        // and is skipped.
        const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
        if (!table.is_array()) continue;
        for (const nlohmann::json& row : table) {
            if (!row.is_object()) continue;
            for (const char* column : {"ID", "Sprite"}) {
                auto it = row.find(column);
                if (it == row.end()) continue;
                // Integer ids become decimal text so that they can equal what a label shows. Other
                // types give an empty string, which is never added.
                const std::string value = it->is_string() ? it->get<std::string>() : it->is_number_integer() ? std::to_string(it->get<long long>()) : std::string();
                if (value.size() >= 5) out.insert(value);
            }
        }
    }
    return out;
}

}  // namespace testsupport
