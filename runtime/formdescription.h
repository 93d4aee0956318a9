// The types a window description is written in: the window's own values and
// one row per control, in creation order (which is also front-to-back order).
#pragma once

#include "colour.h"

#include <optional>
#include <span>
#include <string_view>

namespace forms {

enum class ControlKind { Label, TextBox, CommandButton, Image };
enum class Alignment { Left, Centre };

struct TwipsRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct FontDescription
{
    const char *family = nullptr; // none: the window's default font
    double points = 0;
    bool bold = false;
    bool italic = false;
};

struct ControlDescription
{
    ControlKind kind;
    const char *name;
    TwipsRect rect;
    const char *text = nullptr; // caption of a label or button, text of a text box (UTF-8, translatable)
    FontDescription font = {};
    std::optional<Colour> foreColor = {}; // none: the desktop's standard colour
    std::optional<Colour> backColor = {};
    Alignment alignment = Alignment::Left;
    int tabIndex = -1;                 // -1: takes no tab position
    int maxLength = 0;                 // the most characters a text box takes; 0: no limit
    bool useMnemonic = true;           // a label's '&' underlines the next character
    bool fitsCaption = false;          // a label's caption is shown whole, clear of the pictures in front
    const char *picture = nullptr;     // resource path of an image's GIF stream
    const char *tag = nullptr;         // extra value held by the control, never shown
    const char *prompt = nullptr;      // the label that names a text box for screen readers
    const char *description = nullptr; // what a picture shows, for screen readers (translatable)
};

// A font the description names, and the installed face that stands in for it.
// Letters the stand-in lacks come from the fallback, a face of the same kind
// (serif for a serif), or else from whatever face the system finds.
struct FontStandIn
{
    const char *family;
    const char *standIn;
    const char *fallback = nullptr;
};

struct FormDescription
{
    const char *name;
    const char *caption; // UTF-8, translatable
    Colour backColor;
    int clientWidth; // twips
    int clientHeight;
    std::span<const ControlDescription> controls;
    std::span<const FontStandIn> fontStandIns;
};

// The text a control is described with, as written (before translation);
// none for a control the form does not describe.
[[nodiscard]] constexpr const char *describedText(const FormDescription &form, std::string_view control)
{
    for (const ControlDescription &row : form.controls)
        if (control == row.name)
            return row.text;
    return nullptr;
}

inline constexpr int TwipsPerPixel = 15;

} // namespace forms
