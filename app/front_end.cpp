/*
 * Shows the active scene in an SDL window and feeds mouse and keyboard input back to it. RunFrame
 * handles the waiting events, advances the scene, draws it and presents the picture. Widgets live
 * in a fixed reference space that is scaled and centred in the window, and both drawing and hit
 * testing go through that one mapping. Scene drawing goes to ImGui's background list, and only the
 * focused text field is a real ImGui widget. Init must have succeeded before frames are run, since
 * drawing relies on the renderer, the ImGui context and the font it creates.
 */
#include "app/front_end.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#include <imgui_stdlib.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string_view>
#include <vector>

#include "app/chart_drawing.h"
#include "engine/chart.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/settings.h"
#include "engine/utf8.h"
#include "engine/widgets.h"

namespace {
// The size of the reference space in which widgets are laid out and hit tested.
constexpr float kRefW = 1280, kRefH = 720;
constexpr float kFontPixels = 34;  // the atlas size; text of every size is scaled from it
const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

ImU32 ToImColor(const Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

// Every text file of the assets, so the atlas holds each character the game can show.
void CollectAssetText(const std::filesystem::path& dir, std::string& out) {
    std::error_code ec;
    // The error_code forms end the walk quietly when the folder is absent or cannot be read, so
    // the text gathered up to then is still used.
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec); !ec && it != end(it); it.increment(ec)) {
        const auto ext = it->path().extension();
        if (!it->is_regular_file() || (ext != ".json" && ext != ".txt")) continue;
        FILE* f = std::fopen(it->path().c_str(), "rb");
        if (!f) continue;
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
        std::fclose(f);
    }
}
}  // namespace

// Holds the window's resources and the interaction state that lasts from one event or frame to the
// next. The widget pointers do not own anything: the scene does, and ForgetSceneState must clear
// them when it changes.
struct FrontEnd::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool imguiReady = false;
    ImFont* font = nullptr;
    std::string fontPath;
    std::set<ImWchar> extraGlyphs;    // characters beyond the common range, in the atlas
    std::set<ImWchar> missingGlyphs;  // seen this frame, not in the atlas yet
    std::set<ImWchar> unavailable;    // the font file has no glyph for these
    // A member because ImGui keeps the pointer to the ranges and reads them when the atlas is
    // built.
    std::vector<ImWchar> ranges;

    // Reference-to-window mapping (letterbox).
    float scale = 1, offX = 0, offY = 0;

    GameObject* pressed = nullptr;  // the control under the pointer when the button went down
    // While this is set, pointer motion moves the slider even when the pointer has left it.
    Slider* dragging = nullptr;
    InputField* focused = nullptr;
    // Set by Focus and used up by the next DrawInput, which hands the keyboard to the ImGui field
    // once.
    bool focusNew = false;
    // The text ImGui edits for the focused field. DrawInput copies it to the field on each frame.
    std::string editBuffer;
    GameObject* hover = nullptr;

    // ---------------------------------------------------------------- fonts
    bool BuildFont(std::string* warning) {
        ImGuiIO& io = ImGui::GetIO();
        io.Fonts->Clear();
        ImFontGlyphRangesBuilder builder;
        builder.AddRanges(io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
        for (ImWchar c : extraGlyphs) builder.AddChar(c);
        builder.AddChar(0x00D7);  // ×
        builder.AddChar(0x2026);  // …
        ImVector<ImWchar> built;
        builder.BuildRanges(&built);
        ranges.assign(built.begin(), built.end());
        // Clear() has destroyed the previous font, so the old pointer must not survive.
        font = nullptr;
        // Checked first because ImGui treats a font file it cannot open as a programming error and
        // asserts.
        if (std::filesystem::exists(fontPath)) {
            ImFontConfig cfg;
            cfg.OversampleH = 2;
            cfg.OversampleV = 1;
            font = io.Fonts->AddFontFromFileTTF(fontPath.c_str(), kFontPixels, &cfg, ranges.data());
        }
        if (!font) {
            if (warning)
                *warning = "no CJK font found at \"" + fontPath +
                           "\": set \"font.path\" in assets/settings.json to a TrueType font with Chinese glyphs "
                           "(package fonts-wqy-microhei)";
            ImFontConfig cfg;
            cfg.SizePixels = kFontPixels;
            font = io.Fonts->AddFontDefault(&cfg);
        }
        io.Fonts->Build();
        return true;
    }

    // Adds the characters noted while drawing the last frame. It has to run before
    // ImGui::NewFrame, because ImGui locks the atlas during a frame. A character first seen in one
    // frame is therefore drawn properly from the next one on.
    void RebuildFontIfNeeded() {
        if (missingGlyphs.empty()) return;
        for (ImWchar c : missingGlyphs) extraGlyphs.insert(c);
        const auto asked = missingGlyphs;
        missingGlyphs.clear();
        // The texture is a copy of the old atlas, so it is dropped before the build and made again
        // after it.
        ImGui_ImplSDLRenderer_DestroyFontsTexture();
        BuildFont(nullptr);
        ImGui_ImplSDLRenderer_CreateFontsTexture();
        // What the font still lacks is set aside, or NoteGlyphs would report it again and force a
        // rebuild on each frame that shows it.
        for (ImWchar c : asked)
            if (!font->FindGlyphNoFallback(c)) unavailable.insert(c);
    }

    void NoteGlyphs(const std::string& text) {
        for (uint32_t cp : utf8::Decode(text)) {
            // ASCII is in the atlas from the start, and characters above U+FFFF are not put into
            // it.
            if (cp < 0x80 || cp > 0xFFFF) continue;
            const auto c = static_cast<ImWchar>(cp);
            if (!font->FindGlyphNoFallback(c) && !unavailable.count(c)) missingGlyphs.insert(c);
        }
    }

    // ---------------------------------------------------------------- geometry
    void UpdateMapping() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        scale = std::min(w / kRefW, h / kRefH);
        offX = (w - kRefW * scale) / 2;
        offY = (h - kRefH * scale) / 2;
    }
    ImVec2 ToScreen(float x, float y) const { return {offX + x * scale, offY + y * scale}; }
    Vec2 ToReference(float x, float y) const { return {(x - offX) / scale, (y - offY) / scale}; }

    // ---------------------------------------------------------------- drawing
    SDL_Texture* TextureOf(Sprite* sprite) {
        if (sprite->texture) return static_cast<SDL_Texture*>(sprite->texture);
        SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                             sprite->width, sprite->height);
        if (!tex) return nullptr;
        // Four bytes a pixel, so a row is width * 4 bytes. ABGR8888 names the order within a
        // 32-bit number, which on a little-endian machine is R, G, B, A in memory.
        SDL_UpdateTexture(tex, nullptr, sprite->rgba.data(), sprite->width * 4);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        sprite->texture = tex;
        return tex;
    }

    // Draws the sprite, or a plain rectangle in the image's colour when it has none, then the
    // outline. The outline follows the corners as adjusted here, so it surrounds the filled part
    // or the fitted picture and not the whole of r. A fill amount of 0 draws nothing at all.
    void DrawImage(ImDrawList* dl, const Image* img, const Rect& r) {
        ImVec2 p0 = ToScreen(r.x, r.y), p1 = ToScreen(r.x + r.w, r.y + r.h);
        const float rounding = img->rounding * scale;
        ImVec2 uv1{1, 1};
        if (img->fillMethod == FillMethod::Horizontal) {
            const float f = std::clamp(img->fillAmount, 0.0f, 1.0f);
            if (f <= 0) return;
            p1.x = p0.x + (p1.x - p0.x) * f;
            // The texture is cut at the same fraction as the box, so the picture is uncovered from
            // the left and not squeezed.
            uv1.x = f;
        } else if (img->fillMethod == FillMethod::Vertical) {
            const float f = std::clamp(img->fillAmount, 0.0f, 1.0f);
            if (f <= 0) return;
            // Vertical fill rises from the bottom edge: a box from y 100 to 300 at 0.25 starts at
            // 250.
            p0.y = p1.y - (p1.y - p0.y) * f;
        }
        if (img->sprite && img->sprite->width > 0) {
            if (img->preserveAspect && img->fillMethod == FillMethod::None) {
                const float aspect = static_cast<float>(img->sprite->width) / img->sprite->height;
                const float w = p1.x - p0.x, h = p1.y - p0.y;
                // A box wider than the sprite's shape gets margins left and right, otherwise above
                // and below. A square sprite in a 200 x 100 box becomes 100 wide and moves in by
                // 50.
                if (w / h > aspect) {
                    const float nw = h * aspect;
                    p0.x += (w - nw) / 2, p1.x = p0.x + nw;
                } else {
                    const float nh = w / aspect;
                    p0.y += (h - nh) / 2, p1.y = p0.y + nh;
                }
            }
            if (SDL_Texture* tex = TextureOf(img->sprite))
                dl->AddImageRounded(tex, p0, p1, {0, 0}, uv1, ToImColor(img->color), rounding);
        } else if (img->color.a > 0) {
            dl->AddRectFilled(p0, p1, ToImColor(img->color), rounding);
        }
        if (img->outlineWidth > 0 && img->outlineColor.a > 0)
            dl->AddRect(p0, p1, ToImColor(img->outlineColor), rounding, 0, img->outlineWidth * scale);
    }

    // Breaks text into lines that fit `width` pixels (0: only at line breaks). Latin words move whole when
    // they can; Chinese breaks between any two characters.
    std::vector<std::string> Lines(const std::string& text, float px, float width) const {
        std::vector<std::string> out;
        size_t start = 0;
        // The <= lets a text that ends in a line break yield a last empty line: "a\n" gives "a"
        // and "".
        while (start <= text.size()) {
            size_t nl = text.find('\n', start);
            std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            if (width <= 0) {
                out.push_back(para);
            } else {
                // Character advances are stored for the atlas size: at px 17 and a font size of
                // 34, k is 0.5.
                const float k = px / font->FontSize;
                std::string line;
                float lineW = 0;
                size_t lastSpace = std::string::npos;
                for (size_t i = 0; i < para.size();) {
                    size_t len = 1;
                    const auto b = static_cast<unsigned char>(para[i]);
                    // The first byte of a UTF-8 character tells its length: 0xE4 starts one of
                    // three bytes. A character cut off at the end is shortened by substr and
                    // cannot run past the text.
                    if (b >= 0xF0)
                        len = 4;
                    else if (b >= 0xE0)
                        len = 3;
                    else if (b >= 0xC0)
                        len = 2;
                    std::string ch = para.substr(i, len);
                    uint32_t cp = utf8::Decode(ch).empty() ? '?' : utf8::Decode(ch)[0];
                    const float adv = font->GetCharAdvance(static_cast<ImWchar>(cp > 0xFFFF ? '?' : cp)) * k;
                    // Closing punctuation never starts a line: it stays at the end of the one before.
                    const bool closing =
                        std::u32string_view(U"。，、！？；：）」』》”’.,!?;:)").find(static_cast<char32_t>(cp)) !=
                        std::u32string_view::npos;
                    // An empty line is never broken, so a character wider than the box still gets
                    // a line and no blank one is added before it.
                    if (lineW + adv > width && !line.empty() && !closing) {
                        // An ASCII character may be in the middle of a word, so the part after the
                        // last space moves down with it. With "hello wor" on the line and "l"
                        // arriving, "hello" is finished and "wor" starts the next line. Without a
                        // space, or before a Chinese character, the line is cut right here.
                        if (lastSpace != std::string::npos && cp < 0x80 && cp != ' ') {
                            std::string rest = line.substr(lastSpace + 1);
                            out.push_back(line.substr(0, lastSpace));
                            line = rest;
                        } else {
                            out.push_back(line);
                            line.clear();
                        }
                        // The index belonged to the finished line and means nothing in the new
                        // one.
                        lastSpace = std::string::npos;
                        lineW = font->CalcTextSizeA(px, 1e9f, 0, line.c_str()).x;
                        // The space at which the line broke is swallowed, or the next line would
                        // start indented.
                        if (cp == ' ' && line.empty()) {
                            i += len;
                            continue;
                        }
                    }
                    if (cp == ' ') lastSpace = line.size();
                    line += ch;
                    lineW += adv;
                    i += len;
                }
                out.push_back(line);
            }
            if (nl == std::string::npos) break;
            start = nl + 1;
        }
        return out;
    }

    // Draws a text inside r, centred vertically, or from the top with the oldest lines dropped
    // when keepEnd is set. Size is in reference units. Characters the atlas lacks are noted first,
    // so the next frame can have them.
    void DrawTextBlock(ImDrawList* dl, const std::string& text, const Rect& r, float size, Color color, TextAlign align,
                       bool wrap, bool keepEnd) {
        if (text.empty()) return;
        NoteGlyphs(text);
        const float px = size * scale;
        const float lineH = px * 1.25f;
        const ImVec2 p0 = ToScreen(r.x, r.y), p1 = ToScreen(r.x + r.w, r.y + r.h);
        const float boxW = p1.x - p0.x, boxH = p1.y - p0.y;
        std::vector<std::string> lines = Lines(text, px, wrap ? boxW : 0);
        if (keepEnd) {
            // Drop the leading empty line of a log and keep the newest lines that fit.
            if (!lines.empty() && lines.front().empty()) lines.erase(lines.begin());
            // At least one line stays even in a box lower than a line. With boxH 100 and lineH 30,
            // three fit, and of ten lines the first seven go.
            const size_t fit = std::max<size_t>(1, static_cast<size_t>(boxH / lineH));
            if (lines.size() > fit) lines.erase(lines.begin(), lines.end() - static_cast<long>(fit));
        }
        const float total = lineH * lines.size();
        // A line is 1.25 px high with its spare room below the glyphs. Half of that is added so
        // the glyphs look centred: 2.5 for px 20.
        float y = keepEnd ? p0.y : p0.y + (boxH - total) / 2 + (lineH - px) / 2;
        dl->PushClipRect(ImVec2(p0.x - 2, p0.y - 2), ImVec2(p1.x + 2, p1.y + 2), true);
        for (auto& line : lines) {
            const float w = font->CalcTextSizeA(px, 1e9f, 0, line.c_str()).x;
            float x = p0.x;
            if (align == TextAlign::Center)
                x = p0.x + (boxW - w) / 2;
            else if (align == TextAlign::Right)
                x = p1.x - w;
            // Whole pixels keep the glyphs sharp.
            dl->AddText(font, px, ImVec2(std::round(x), std::round(y)), ToImColor(color), line.c_str());
            y += lineH;
        }
        dl->PopClipRect();
    }

    void DrawSlider(ImDrawList* dl, const Slider* s, const Rect& r) {
        // A slider whose range is empty shows its knob at the left end and avoids a division by
        // zero.
        const float t = s->maxValue > s->minValue ? (s->value() - s->minValue) / (s->maxValue - s->minValue) : 0;
        const float cy = r.y + r.h / 2;
        const ImVec2 a = ToScreen(r.x + 10, cy - 5), b = ToScreen(r.x + r.w - 10, cy + 5);
        dl->AddRectFilled(a, b, ToImColor(Color::Hex(0xD9C7AE)), 5 * scale);
        // The track is 10 units shorter at each end. SetSliderFromPointer uses the same 10 and 20,
        // and both must change together or the knob would jump away from the pointer.
        const float kx = r.x + 10 + (r.w - 20) * t;
        dl->AddRectFilled(a, ToScreen(kx, cy + 5), ToImColor(Color::Hex(0xE8735A)), 5 * scale);
        dl->AddCircleFilled(ToScreen(kx, cy), 13 * scale, ToImColor(Colors::White), 24);
        dl->AddCircle(ToScreen(kx, cy), 13 * scale, ToImColor(Color::Hex(0xE8735A)), 24, 3 * scale);
    }

    // An idle field is drawn as plain text, or as its pale placeholder when empty. The focused one
    // becomes a borderless ImGui window over the same place, so ImGui handles caret, selection and
    // typing. One window name is enough, since one field at most has the focus.
    void DrawInput(ImDrawList* dl, InputField* f, const Rect& r) {
        const Rect inner{r.x + 12, r.y, r.w - 24, r.h};
        if (f == focused) {
            const ImVec2 p0 = ToScreen(inner.x, r.y + 4), p1 = ToScreen(inner.x + inner.w, r.y + r.h - 4);
            ImGui::SetNextWindowPos(p0);
            ImGui::SetNextWindowSize(ImVec2(p1.x - p0.x, p1.y - p0.y));
            ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
            ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
            ImGui::Begin("##input", nullptr,
                         ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                             ImGuiWindowFlags_NoSavedSettings);
            // Glyphs are kept at 34 pixels, so a size of 24 at scale 1.5 needs 36 / 34, about
            // 1.06.
            ImGui::SetWindowFontScale(f->size * scale / kFontPixels);
            const float textH = ImGui::GetTextLineHeight();
            ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(0, std::max(0.0f, (p1.y - p0.y - textH) / 2)));
            ImGui::PushStyleColor(ImGuiCol_FrameBg, ImVec4(0, 0, 0, 0));
            ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(f->textColor.r, f->textColor.g, f->textColor.b, 1));
            ImGui::SetNextItemWidth(p1.x - p0.x);
            // SetKeyboardFocusHere acts on the next item, so it must stay directly ahead of
            // InputText.
            if (focusNew) {
                ImGui::SetKeyboardFocusHere();
                focusNew = false;
            }
            const bool enter = ImGui::InputText("##text", &editBuffer, ImGuiInputTextFlags_EnterReturnsTrue);
            f->SetText(editBuffer);
            if (editBuffer != f->text()) editBuffer = f->text();  // kept within the length limit
            NoteGlyphs(editBuffer);
            ImGui::PopStyleColor(2);
            // Two of the three were pushed before Begin and one after it.
            ImGui::PopStyleVar(3);
            // Tells the input method where the field is, so its candidate window can open along
            // the lower edge.
            SDL_Rect ime{static_cast<int>(p0.x), static_cast<int>(p1.y), static_cast<int>(p1.x - p0.x), 8};
            SDL_SetTextInputRect(&ime);
            ImGui::End();
            // Only after End(), when the ImGui calls of this field are complete.
            if (enter) Unfocus();
        } else if (!f->text().empty()) {
            DrawTextBlock(dl, f->text(), inner, f->size, f->textColor, TextAlign::Left, false, false);
        } else {
            DrawTextBlock(dl, f->placeholder, inner, f->size, f->textColor.WithAlpha(0.45f), TextAlign::Left, false,
                          false);
        }
    }

    void DrawChartWidget(ImDrawList* dl, const Chart* chart, const Rect& r, float textScale) {
        // The pen's function refers to this call's arguments, so the pen must not be kept after
        // DrawChart returns.
        const ChartPen pen{scale, offX, offY,
                           [&](const std::string& text, const Rect& box, float size, Color color, TextAlign align) {
                               DrawTextBlock(dl, text, box, size * textScale, color, align, false, false);
                           }};
        DrawChart(dl, *chart, r, pen);
    }

    // Draws an object and then its children, so children lie over their parent and later ones over
    // earlier ones. An inactive or destroyed object hides its whole branch. The clip is passed by
    // value, so narrowing it for one branch leaves the siblings alone.
    void DrawObject(ImDrawList* dl, GameObject* o, const ScreenTransform& parentT, Rect clip) {
        if (!o->activeSelf() || o->isDestroyed()) return;
        const ScreenTransform t = o->parent() ? ChildTransform(parentT, o) : ScreenTransform{};
        const Rect r = t.RectOf(o);
        const float textScale = t.sx;
        for (auto& c : o->components()) {
            if (c->isDestroyed()) continue;
            if (auto* img = dynamic_cast<Image*>(c.get()))
                DrawImage(dl, img, r);
            else if (auto* txt = dynamic_cast<Text*>(c.get()))
                DrawTextBlock(dl, txt->text, r, txt->size * textScale, txt->color, txt->align, txt->wrap,
                              txt->keepEndVisible);
            else if (auto* s = dynamic_cast<Slider*>(c.get()))
                DrawSlider(dl, s, r);
            else if (auto* f = dynamic_cast<InputField*>(c.get()))
                DrawInput(dl, f, r);
            else if (auto* chart = dynamic_cast<Chart*>(c.get()))
                DrawChartWidget(dl, chart, r, textScale);
        }
        // The root is left out because Render already clips to the whole reference area.
        const bool clips = o->clipChildren && o->parent();
        if (clips) {
            clip = Intersect(clip, r);
            dl->PushClipRect(ToScreen(clip.x, clip.y), ToScreen(clip.x + clip.w, clip.y + clip.h), true);
        }
        for (auto& child : o->children()) DrawObject(dl, child.get(), t, clip);
        if (clips) dl->PopClipRect();
        // Feedback of controls: a veil over a disabled button, a glow over the one under the pointer.
        const Image* img = o->GetComponent<Image>();
        const float rounding = img ? img->rounding * scale : 0;
        // Drawn after the children, so the veil covers the button's label too.
        if (auto* b = o->GetComponent<Button>(); b && !b->interactable) {
            dl->AddRectFilled(ToScreen(r.x, r.y), ToScreen(r.x + r.w, r.y + r.h),
                              ToImColor({0.55f, 0.52f, 0.5f, 0.55f}), rounding);
        } else if (o == hover && IsInteractable(o) && !o->GetComponent<InputField>()) {
            dl->AddRectFilled(ToScreen(r.x, r.y), ToScreen(r.x + r.w, r.y + r.h),
                              ToImColor({1, 1, 1, pressed == o ? 0.25f : 0.14f}), rounding);
        }
    }

    // ---------------------------------------------------------------- input
    void Unfocus() {
        focused = nullptr;
        SDL_StopTextInput();
    }

    void Focus(InputField* f) {
        // A second click in the same field must not reload the buffer or take the focus anew.
        if (focused == f) return;
        focused = f;
        focusNew = true;
        editBuffer = f->text();
        SDL_StartTextInput();
    }

    // Reverses the knob position of DrawSlider. For a slider at x 100 and 220 wide, a pointer at
    // 210 gives (210 - 100 - 10) / 200 = 0.5. Beyond the ends the value stays at the limit, and
    // the 1.0 keeps a very narrow slider from dividing by zero.
    void SetSliderFromPointer(float refX) {
        if (!dragging || dragging->isDestroyed()) return;
        const Rect r = WorldRect(dragging->gameObject());
        const float t = std::clamp((refX - r.x - 10) / std::max(1.0f, r.w - 20), 0.0f, 1.0f);
        dragging->SetValue(dragging->minValue + t * (dragging->maxValue - dragging->minValue));
    }

    // Turns SDL events into clicks, drags, focus changes and key presses. A button or toggle
    // reacts on release, and only if press and release hit the same object, so sliding off cancels
    // the click. A slider and a text field react to the press itself.
    void HandleEvent(const SDL_Event& e) {
        Scene* scene = SceneManager::Active();
        if (!scene) return;
        GameObject* root = scene->root();
        // True while the pointer is over the ImGui window of the focused field. Such presses
        // belong to ImGui and must not count as clicks on the scene.
        const bool imguiMouse = ImGui::GetIO().WantCaptureMouse;
        if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT && !imguiMouse) {
            const Vec2 p = ToReference(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            pressed = ClickTarget(root, p.x, p.y);
            // A press anywhere else ends the editing, even on empty ground or a disabled control.
            if (focused && (!pressed || pressed->GetComponent<InputField>() != focused)) Unfocus();
            if (pressed && IsInteractable(pressed)) {
                if (auto* s = pressed->GetComponent<Slider>()) {
                    dragging = s;
                    SetSliderFromPointer(p.x);
                }
                if (auto* f = pressed->GetComponent<InputField>()) Focus(f);
            }
        } else if (e.type == SDL_MOUSEMOTION && dragging) {
            SetSliderFromPointer(ToReference(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)).x);
        } else if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT) {
            const Vec2 p = ToReference(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            // A release over the ImGui window clicks nothing, but still has to end the press and
            // the drag below.
            GameObject* target = imguiMouse ? nullptr : ClickTarget(root, p.x, p.y);
            if (target && target == pressed && !dragging && IsInteractable(target)) {
                if (auto* b = target->GetComponent<Button>())
                    b->Click();
                else if (auto* t = target->GetComponent<Toggle>())
                    t->Click();
            }
            pressed = nullptr;
            dragging = nullptr;
        } else if (e.type == SDL_KEYDOWN && !focused) {
            switch (e.key.keysym.sym) {
                case SDLK_q: Input::PressKey(KeyCode::Q); break;
                case SDLK_s: Input::PressKey(KeyCode::S); break;
                case SDLK_ESCAPE: Input::PressKey(KeyCode::Escape); break;
                case SDLK_RETURN: Input::PressKey(KeyCode::Return); break;
                case SDLK_SPACE: Input::PressKey(KeyCode::Space); break;
                default: break;
            }
        }
    }

    void ForgetSceneState() {
        // A scene change destroys the widgets the front end was tracking.
        pressed = nullptr;
        // A drag in progress ends here as well, so later motion does not reach a slider of the old
        // scene.
        dragging = nullptr;
        hover = nullptr;
        if (focused) Unfocus();
    }
};

FrontEnd::FrontEnd() : impl_(std::make_unique<Impl>()) {}

// Tears down in reverse order: textures before the renderer that made them, and the ImGui backends
// before their context. Each part is checked, so this also works when Init stopped halfway.
FrontEnd::~FrontEnd() {
    for (Sprite* s : Resources::LoadedSprites())
        if (s->texture) {
            SDL_DestroyTexture(static_cast<SDL_Texture*>(s->texture));
            // The sprites belong to Resources and may outlive this object, so they must not keep a
            // dead texture.
            s->texture = nullptr;
        }
    if (impl_->imguiReady) {
        ImGui_ImplSDLRenderer_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    SDL_Quit();
}

// Opens the window, the renderer and ImGui, and builds the first atlas. On failure it fills error
// and returns false, leaving what was already created to the destructor. A missing font is no
// failure: it is logged and ImGui's own font is used.
bool FrontEnd::Init(std::string* error) {
    Impl& m = *impl_;
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");  // Chinese input methods show their candidate window
    // SDL reads this hint when a texture is created, so it has to be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        *error = std::string("cannot start SDL: ") + SDL_GetError();
        return false;
    }
    m.window = SDL_CreateWindow("独立游戏工作室 Solo Studio", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m.window) {
        *error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(m.window, 640, 360);
    m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without hardware drawing the software renderer takes over. It is created without the wait
    // for the display's refresh.
    if (!m.renderer) m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
    if (!m.renderer) {
        *error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    // SDL may start with text input on. It stays off until Focus turns it on for a field.
    SDL_StopTextInput();
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // Keeps ImGui from writing its window positions to a file.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsLight();
    ImGui_ImplSDL2_InitForSDLRenderer(m.window);
    ImGui_ImplSDLRenderer_Init(m.renderer);
    // From here on the destructor has the backends and the context to shut down.
    m.imguiReady = true;

    m.fontPath = Settings::GetString("font.path", kDefaultFont);
    std::string assetsText;
    CollectAssetText(Resources::Root(), assetsText);
    for (uint32_t cp : utf8::Decode(assetsText))
        if (cp >= 0x80 && cp <= 0xFFFF) m.extraGlyphs.insert(static_cast<ImWchar>(cp));
    std::string warning;
    m.BuildFont(&warning);
    if (!warning.empty()) Debug::LogError(warning);
    // Characters of the scene texts (fixed texts in code) join the atlas on the first frames.
    return true;
}

// Empties the event queue and returns false once closing was asked for. The remaining events are
// still handled.
bool FrontEnd::PumpEvents() {
    Impl& m = *impl_;
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // ImGui gets each event as well, since the focused field is edited through it.
        ImGui_ImplSDL2_ProcessEvent(&e);
        if (e.type == SDL_QUIT) open = false;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        m.HandleEvent(e);
    }
    return open;
}

// Draws one frame but does not present it, so SaveScreenshot can read the pixels first. The order
// matters: the font is rebuilt before NewFrame, and the mapping is refreshed before anything is
// placed or hit tested.
void FrontEnd::Render() {
    Impl& m = *impl_;
    m.RebuildFontIfNeeded();
    m.UpdateMapping();
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // The background list lies under all ImGui windows, which keeps the focused field above the
    // scene.
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    if (Scene* scene = SceneManager::Active()) {
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        const Vec2 p = m.ToReference(static_cast<float>(mx), static_cast<float>(my));
        // Found anew on each frame, as widgets can move or vanish under a resting pointer.
        m.hover = ClickTarget(scene->root(), p.x, p.y);
        // The field can be destroyed while its scene lives on, and drawing must not go on with it.
        if (m.focused && m.focused->isDestroyed()) m.ForgetSceneState();
        dl->PushClipRect(m.ToScreen(0, 0), m.ToScreen(kRefW, kRefH), true);
        m.DrawObject(dl, scene->root(), {}, Rect{0, 0, kRefW, kRefH});
        dl->PopClipRect();
    }
    ImGui::Render();
    // This colour stays visible in the bars beside or above the picture.
    SDL_SetRenderDrawColor(m.renderer, 24, 20, 18, 255);
    SDL_RenderClear(m.renderer);
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

// Runs one step of the game and returns false when the window should close. The frame is still
// completed in that case.
bool FrontEnd::RunFrame(float seconds) {
    const Scene* before = SceneManager::Active();
    const bool open = PumpEvents();
    SceneManager::Frame(seconds);
    // Must come before Render, which reads the focused field and would otherwise reach into the
    // old scene.
    if (SceneManager::Active() != before) impl_->ForgetSceneState();
    Render();
    SDL_RenderPresent(impl_->renderer);
    return open;
}

// Saves the active scene as it stands, without advancing it or handling events.
bool FrontEnd::SaveScreenshot(const std::string& file, std::string* error) {
    Impl& m = *impl_;
    // Draw twice: the first pass may add characters to the font atlas.
    Render();
    Render();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m.renderer, &w, &h);
    // The cast comes first, so the product is computed in size_t and not in int.
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
    // Read before presenting, because the content of the back buffer is undefined afterwards.
    if (SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), w * 4) != 0) {
        *error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    SDL_RenderPresent(m.renderer);
    if (!stbi_write_png(file.c_str(), w, h, 4, pixels.data(), w * 4)) {
        *error = "cannot write " + file;
        return false;
    }
    return true;
}
