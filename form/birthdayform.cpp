/*
 * Holds, as constants, the description of the card window: named colours, the fonts and text
 * limits that several controls share, the table of all controls, the installed faces used in place
 * of the named ones, and the form record that ties them together. Captions and descriptions are
 * marked with QT_TRANSLATE_NOOP under the context frm_Birthday, so they stay English here and are
 * looked up where they are read. Text boxes name their prompt labels through .prompt, and the tab
 * indices 0 to 16 are each used once across the labels, buttons and boxes, while images take none.
 * birthdayFormDescription hands out the one record.
 */
#include "birthdayform.h"

#include <QtGlobal>

#include <array>

using namespace forms;

namespace {

// Going by these names, the lowest byte of a Colour holds red, the next green and the third blue,
// with the top byte zero: Orange is FF red and 80 green, Cyan is FF green and FF blue. A colour
// noted as 0xRRGGBB is therefore entered here with its red and blue bytes exchanged. LightGrey is
// the form's own background and that of the prompt labels, lbl_Please and the title.
constexpr Colour LightGrey = 0x00E0E0E0;
// Background of every label drawn on the card itself: the greeting, the sent and thank-you lines,
// and the three labels that show typed text, set off from the grey form.
constexpr Colour Black = 0x00000000;
// Text colour of lbl_From and lbl_To, two of the labels that show typed text, and of the
// instruction line lbl_Please.
constexpr Colour Red = 0x000000FF;
// Text colour of the three prompt labels, lbl_Message, lbl_Sender and lbl_Receipient.
constexpr Colour Orange = 0x000080FF;
// Used only for the title, lbl_Title.
constexpr Colour Magenta = 0x00FF00FF;
// Text colour of lbl_SpecialMessage and lbl_Thankyou.
constexpr Colour LightYellow = 0x0080FFFF;
// Text colour of lbl_Center, the third label that shows typed text.
constexpr Colour LightGreen = 0x0080FF80;
// Text colour of lbl_Sent only.
constexpr Colour Cyan = 0x00FFFF00;

// Shared by lbl_Center, lbl_From and lbl_To, so that all typed text appears in one face and size,
// 15.75; FontStandIns puts Linux Libertine O in Garamond's place, with DejaVu Serif for scripts
// that face lacks.
constexpr FontDescription CardFont{"Garamond", 15.75, true, false};

// What the card's text boxes take: more than a card shows, few enough that
// no paste keeps the window from answering.
constexpr int NameLength = 300;
// Applies to txt_Message alone, ten times NameLength; the message box is also the largest text
// box, 6855 by 1575 against 2415 by 375 for each of the two name boxes.
constexpr int MessageLength = 3'000;
// The one font of the three prompt labels that the text boxes name through .prompt; FontStandIns
// lists a single face for Verdana, DejaVu Sans, where the other entries name two.
constexpr FontDescription PromptFont{"Verdana", 9.75, true, false};

// Creation order, which is also front-to-back order where controls overlap.
// Every label fits its caption: a translation may run longer than English.
// clang-format off
constexpr std::array Controls{
    ControlDescription{.kind = ControlKind::CommandButton, .name = "cmd_SendNow", .rect = {2160, 7680, 1935, 495},
                       .text = QT_TRANSLATE_NOOP("frm_Birthday", "Send it now"), .tabIndex = 14},
    ControlDescription{.kind = ControlKind::CommandButton, .name = "cmd_ViewMessage", .rect = {3240, 1080, 5175, 495},
                       .text = QT_TRANSLATE_NOOP("frm_Birthday", "Click here to view Birthday Card now !"), .tabIndex = 12},
    ControlDescription{.kind = ControlKind::CommandButton, .name = "cmd_OK", .rect = {4320, 6960, 2295, 495},
                       .text = QT_TRANSLATE_NOOP("frm_Birthday", "View Card"), .tabIndex = 8},
    ControlDescription{.kind = ControlKind::TextBox, .name = "txt_Receipient", .rect = {4560, 2880, 2415, 375},
                       .text = QT_TRANSLATE_NOOP("frm_Birthday", "Receipient"), .tabIndex = 6, .maxLength = NameLength, .prompt = "lbl_Receipient"},
    ControlDescription{.kind = ControlKind::TextBox, .name = "txt_Sender", .rect = {4560, 3480, 2415, 375},
                       .text = QT_TRANSLATE_NOOP("frm_Birthday", "Sender"), .tabIndex = 4, .maxLength = NameLength, .prompt = "lbl_Sender"},
    ControlDescription{.kind = ControlKind::TextBox, .name = "txt_Message", .rect = {1560, 4680, 6855, 1575},
                       .text = QT_TRANSLATE_NOOP("frm_Birthday", "Please type in the Birthday Message ^_^"), .tabIndex = 5,
                       .maxLength = MessageLength, .prompt = "lbl_Message"},
    ControlDescription{.kind = ControlKind::Image, .name = "img_Star", .rect = {360, 720, 270, 270},
                       .picture = ":/pictures/star.gif", .description = QT_TRANSLATE_NOOP("frm_Birthday", "Two turning stars")},
    ControlDescription{.kind = ControlKind::Image, .name = "img_Glass", .rect = {4440, 6120, 1650, 1980},
                       .picture = ":/pictures/glass.gif", .description = QT_TRANSLATE_NOOP("frm_Birthday", "Two champagne glasses and a rose")},
    ControlDescription{.kind = ControlKind::Image, .name = "img_Angel", .rect = {360, 5880, 840, 1590},
                       .picture = ":/pictures/angel.gif", .description = QT_TRANSLATE_NOOP("frm_Birthday", "A cherub holding a heart")},
    ControlDescription{.kind = ControlKind::Image, .name = "img_Present2", .rect = {9600, 6840, 510, 555},
                       .picture = ":/pictures/present2.gif", .description = QT_TRANSLATE_NOOP("frm_Birthday", "A blue gift box")},
    ControlDescription{.kind = ControlKind::Image, .name = "img_Present1", .rect = {9840, 7200, 840, 795},
                       .picture = ":/pictures/present1.gif", .description = QT_TRANSLATE_NOOP("frm_Birthday", "A gift box that bursts open with a teddy bear")},
    ControlDescription{.kind = ControlKind::Image, .name = "img_Cake", .rect = {6120, 4440, 3480, 3690},
                       .picture = ":/pictures/cake.gif", .description = QT_TRANSLATE_NOOP("frm_Birthday", "A four-tier birthday cake")},
    ControlDescription{.kind = ControlKind::Label, .name = "lbl_SpecialMessage", .rect = {1680, 1440, 6855, 975},
                       .text = QT_TRANSLATE_NOOP("frm_Birthday", "Happy Birthday!!  Hope you have a great year and more to come before you..."),
                       .font = {"Tempus Sans ITC", 15.75, true, false}, .foreColor = LightYellow,
                       .backColor = Black, .alignment = Alignment::Centre, .tabIndex = 16, .fitsCaption = true},
    ControlDescription{.kind = ControlKind::Label, .name = "lbl_Sent", .rect = {1440, 2520, 7815, 975},
                       .text = QT_TRANSLATE_NOOP("frm_Birthday", "The Card has been now sent to the receipient~~"),
                       .font = {"Tempus Sans ITC", 18, false, false}, .foreColor = Cyan, .backColor = Black,
                       .alignment = Alignment::Centre, .tabIndex = 15, .fitsCaption = true},
    ControlDescription{.kind = ControlKind::Label, .name = "lbl_Thankyou", .rect = {2520, 3960, 5175, 615},
                       .text = QT_TRANSLATE_NOOP("frm_Birthday", "Thank You !! © Glimmerdew"), .font = {"Tempus Sans ITC", 15.75, true, false},
                       .foreColor = LightYellow, .backColor = Black, .alignment = Alignment::Centre,
                       .tabIndex = 13, .fitsCaption = true},
    // The three card labels show what the user typed, ampersands included;
    // their described captions never show, and are not translated.
    ControlDescription{.kind = ControlKind::Label, .name = "lbl_Center", .rect = {1680, 2520, 6855, 2295},
                       .text = "Label1", .font = CardFont, .foreColor = LightGreen, .backColor = Black,
                       .tabIndex = 11, .useMnemonic = false, .fitsCaption = true},
    ControlDescription{.kind = ControlKind::Label, .name = "lbl_From", .rect = {1440, 6360, 4215, 735},
                       .text = "Label1", .font = CardFont, .foreColor = Red, .backColor = Black, .tabIndex = 10,
                       .useMnemonic = false, .fitsCaption = true},
    ControlDescription{.kind = ControlKind::Label, .name = "lbl_To", .rect = {720, 720, 3735, 615},
                       .text = "Label1", .font = CardFont, .foreColor = Red, .backColor = Black, .tabIndex = 9,
                       .useMnemonic = false, .fitsCaption = true},
    ControlDescription{.kind = ControlKind::Image, .name = "img_4", .rect = {1680, 1080, 7650, 375},
                       .picture = ":/pictures/border.gif", .description = QT_TRANSLATE_NOOP("frm_Birthday", "A border of blue flowers")},
    ControlDescription{.kind = ControlKind::Image, .name = "img_3", .rect = {1200, 4200, 255, 240},
                       .picture = ":/pictures/flower.gif", .description = QT_TRANSLATE_NOOP("frm_Birthday", "A small flower")},
    ControlDescription{.kind = ControlKind::Image, .name = "img_2", .rect = {1200, 3480, 255, 240},
                       .picture = ":/pictures/heart.gif", .description = QT_TRANSLATE_NOOP("frm_Birthday", "A small heart")},
    ControlDescription{.kind = ControlKind::Image, .name = "img_1", .rect = {1200, 2880, 255, 240},
                       .picture = ":/pictures/heart.gif", .tag = "&H8000000A&",
                       .description = QT_TRANSLATE_NOOP("frm_Birthday", "A small heart")},
    ControlDescription{.kind = ControlKind::Label, .name = "lbl_Please", .rect = {840, 2040, 9015, 615},
                       .text = QT_TRANSLATE_NOOP("frm_Birthday", "Please enter the following in order to create a birthday card to your loved one."),
                       .font = {"Sevenet 7", 12, false, false}, .foreColor = Red, .backColor = LightGrey,
                       .tabIndex = 7, .fitsCaption = true},
    ControlDescription{.kind = ControlKind::Label, .name = "lbl_Message", .rect = {1560, 4200, 6975, 375},
                       .text = QT_TRANSLATE_NOOP("frm_Birthday", "Enter text which you want appeared on the card :"), .font = PromptFont,
                       .foreColor = Orange, .backColor = LightGrey, .tabIndex = 3, .fitsCaption = true},
    ControlDescription{.kind = ControlKind::Label, .name = "lbl_Sender", .rect = {1560, 3480, 2295, 255},
                       .text = QT_TRANSLATE_NOOP("frm_Birthday", "Name of Sender :"), .font = PromptFont, .foreColor = Orange,
                       .backColor = LightGrey, .tabIndex = 2, .fitsCaption = true},
    ControlDescription{.kind = ControlKind::Label, .name = "lbl_Receipient", .rect = {1560, 2880, 2775, 255},
                       .text = QT_TRANSLATE_NOOP("frm_Birthday", "Name of Receipient :"), .font = PromptFont, .foreColor = Orange,
                       .backColor = LightGrey, .tabIndex = 1, .fitsCaption = true},
    ControlDescription{.kind = ControlKind::Label, .name = "lbl_Title", .rect = {1680, 360, 7575, 495},
                       .text = QT_TRANSLATE_NOOP("frm_Birthday", "Welcome to Glimmerdew !! "), .font = {"Vivaldi", 24, true, true},
                       .foreColor = Magenta, .backColor = LightGrey, .alignment = Alignment::Centre, .tabIndex = 0,
                       .fitsCaption = true},
};
// clang-format on

// The named faces are not free; these installed faces stand in for them.
// Garamond's stand-in has a whole bold for accented Latin, Vietnamese, Greek
// and Cyrillic, so that a name on the card keeps one face from end to end;
// other scripts fall back to a serif face where it has them. A translated
// text in a script that a stand-in lacks in part (Comic Neue has no Cyrillic,
// Greek or Turkish ğ) is set in the fallback, a run of a script at a time.
constexpr std::array FontStandIns{
    FontStandIn{"Vivaldi", "Z003", "DejaVu Serif"},
    FontStandIn{"Tempus Sans ITC", "Comic Neue", "DejaVu Sans"},
    FontStandIn{"Garamond", "Linux Libertine O", "DejaVu Serif"},
    FontStandIn{"Verdana", "DejaVu Sans"},
    FontStandIn{"Sevenet 7", "Nimbus Sans Narrow", "DejaVu Sans"},
};

// The client area is 10875 by 8475 in the same units as the control rectangles, and every control
// lies inside it: img_Present1 reaches furthest across, 9840 + 840 = 10680, and cmd_SendNow
// furthest down, 7680 + 495 = 8175. Controls earlier in the table cover later ones, so
// cmd_ViewMessage, which shares the top edge 1080 with the border img_4, sits over part of it, and
// lbl_Sent covers the top of lbl_Center, both starting at 2520. The header's count of 27 controls
// is the length of Controls.
constexpr FormDescription Birthday{
    .name = "frm_Birthday",
    .caption = QT_TRANSLATE_NOOP("frm_Birthday", "Birthday"),
    .backColor = LightGrey,
    .clientWidth = 10875,
    .clientHeight = 8475,
    .controls = Controls,
    .fontStandIns = FontStandIns,
};

} // namespace

// Returns a reference to a constant object at namespace scope, built at compile time, so the
// reference stays valid for the whole run and every call yields the same object, which no caller
// can change.
const FormDescription &birthdayFormDescription()
{
    return Birthday;
}
