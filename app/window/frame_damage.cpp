#include "app/window/frame_damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
constexpr std::size_t kLookAhead = 48;    // commands searched ahead for the match of one that differs
constexpr double kMostOfTheFrame = 0.55;  // of its area: beyond it the whole frame is drawn

std::uint64_t Mix(std::uint64_t h, std::uint32_t word) { return (h ^ word) * 0x100000001b3ull; }
std::uint64_t MixFloat(std::uint64_t h, float f) {
    std::uint32_t word;
    std::memcpy(&word, &f, sizeof word);
    return Mix(h, word);
}

// The pieces of a frame in drawing order. A command that covers a small part of the output is one piece; a larger
// one (a full-screen shade drawn with the shapes after it) is cut into its shapes, each of the triangles that share
// vertices, so that a shape changing in it does not damage all it covers.
class Summary {
public:
    Summary(const ImDrawData& data, int width, int height, std::vector<FrameDamage::Piece>& out, int* shade,
            DrawPlace* shadePlace)
        : scale_(data.FramebufferScale),
          offset_(data.DisplayPos),
          largeArea_(width * height / 16.0f),
          width_(static_cast<float>(width)),
          height_(static_cast<float>(height)),
          out_(out) {
        out_.clear();
        shade_ = -1;
        for (int n = 0; n < data.CmdListsCount; ++n) {
            const ImDrawList& list = *data.CmdLists[n];
            for (int c = 0; c < list.CmdBuffer.Size; ++c) {
                const ImDrawCmd& cmd = list.CmdBuffer[c];
                place_.list = n, place_.command = c;
                if (!cmd.UserCallback && cmd.ElemCount > 0) Command(list, cmd);
            }
        }
        *shade = shade_;
        *shadePlace = shadePlace_;
    }

private:
    struct Open {
        std::uint64_t hash;
        float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    };

    void Command(const ImDrawList& list, const ImDrawCmd& cmd) {
        clip_[0] = (cmd.ClipRect.x - offset_.x) * scale_.x, clip_[1] = (cmd.ClipRect.y - offset_.y) * scale_.y;
        clip_[2] = (cmd.ClipRect.z - offset_.x) * scale_.x, clip_[3] = (cmd.ClipRect.w - offset_.y) * scale_.y;
        start_ = 0xcbf29ce484222325ull;
        for (float f : clip_) start_ = MixFloat(start_, f);
        const auto texture = reinterpret_cast<std::uintptr_t>(cmd.GetTexID());
        start_ = Mix(Mix(start_, static_cast<std::uint32_t>(texture)), static_cast<std::uint32_t>(texture >> 32));
        const ImDrawIdx* indices = list.IdxBuffer.Data + cmd.IdxOffset;
        const ImDrawVert* vertices = list.VtxBuffer.Data + cmd.VtxOffset;
        Open whole{start_};
        for (unsigned i = 0; i < cmd.ElemCount; ++i) Add(whole, vertices[indices[i]]);
        if ((std::min(whole.x1, clip_[2]) - std::max(whole.x0, clip_[0])) *
                (std::min(whole.y1, clip_[3]) - std::max(whole.y0, clip_[1])) <=
            largeArea_)
            return Close(whole);
        // Shape by shape: a triangle that uses none of the vertices of the shape so far begins the next.
        Open shape{start_};
        ImDrawIdx highest = 0;
        const bool untextured = !cmd.GetTexID();
        for (unsigned i = 0; i + 2 < cmd.ElemCount; i += 3) {
            const ImDrawIdx a = indices[i], b = indices[i + 1], c = indices[i + 2];
            if (i > 0 && std::min({a, b, c}) > highest) {
                Close(shape);
                shape = Open{start_};
            }
            if ((i == 0 || std::min({a, b, c}) > highest) && untextured && i + 6 <= cmd.ElemCount)
                Shade(indices, vertices, i);
            highest = std::max({highest, a, b, c});
            for (ImDrawIdx v : {a, b, c}) Add(shape, vertices[v]);
        }
        Close(shape);
    }
    // A large rectangle over the whole output beginning the shape at index `i` is the frame's shade so far.
    void Shade(const ImDrawIdx* indices, const ImDrawVert* vertices, unsigned i) {
        SDL_Rect rect;
        SDL_Color color;
        if (!LargeRectangle(indices + i, vertices, &rect, &color)) return;
        const float x0 = (rect.x - offset_.x) * scale_.x, y0 = (rect.y - offset_.y) * scale_.y;
        const float x1 = (rect.x + rect.w - offset_.x) * scale_.x, y1 = (rect.y + rect.h - offset_.y) * scale_.y;
        if (std::max(x0, clip_[0]) > 0 || std::max(y0, clip_[1]) > 0 || std::min(x1, clip_[2]) < width_ ||
            std::min(y1, clip_[3]) < height_)
            return;
        shade_ = static_cast<int>(out_.size());
        shadePlace_ = place_;
        shadePlace_.element = i;
    }
    void Add(Open& p, const ImDrawVert& v) const {
        p.hash = Mix(MixFloat(MixFloat(MixFloat(MixFloat(p.hash, v.pos.x), v.pos.y), v.uv.x), v.uv.y), v.col);
        const float x = (v.pos.x - offset_.x) * scale_.x, y = (v.pos.y - offset_.y) * scale_.y;
        p.x0 = std::min(p.x0, x), p.y0 = std::min(p.y0, y), p.x1 = std::max(p.x1, x), p.y1 = std::max(p.y1, y);
    }
    void Close(const Open& p) {
        out_.push_back({p.hash, std::max(p.x0, clip_[0]), std::max(p.y0, clip_[1]), std::min(p.x1, clip_[2]),
                        std::min(p.y1, clip_[3])});
    }

    ImVec2 scale_, offset_;
    float largeArea_, width_, height_;
    std::vector<FrameDamage::Piece>& out_;
    DrawPlace place_, shadePlace_;
    int shade_ = -1;
    float clip_[4] = {};
    std::uint64_t start_ = 0;
};

// The pixels of a piece, a pixel wider on each side for the edges a rasteriser rounds outward.
SDL_Rect Pixels(const FrameDamage::Piece& p, int width, int height) {
    const int x0 = std::max(0, static_cast<int>(std::floor(p.x0)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(p.y0)) - 1);
    const int x1 = std::min(width, static_cast<int>(std::ceil(p.x1)) + 1);
    const int y1 = std::min(height, static_cast<int>(std::ceil(p.y1)) + 1);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

double Area(const SDL_Rect& r) { return static_cast<double>(r.w) * r.h; }

// Adds `r` to `rects`, merged with every rectangle it touches, so that none overlap; beyond a few rectangles (each
// costs a pass over the frame's commands) it is merged with the one that grows least.
void AddMerged(std::vector<SDL_Rect>& rects, SDL_Rect r) {
    constexpr std::size_t kMostRects = 8;
    if (r.w <= 0 || r.h <= 0) return;
    if (rects.size() >= kMostRects) {
        std::size_t best = 0;
        double growth = INFINITY;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            SDL_Rect u;
            SDL_UnionRect(&r, &rects[i], &u);
            if (const double g = Area(u) - Area(rects[i]); g < growth) growth = g, best = i;
        }
        SDL_UnionRect(&r, &rects[best], &r);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(best));
    }
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const SDL_Rect& o = rects[i];
            if (r.x > o.x + o.w || o.x > r.x + r.w || r.y > o.y + o.h || o.y > r.y + r.h) continue;
            SDL_UnionRect(&r, &o, &r);
            rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
            merged = true;
            break;
        }
    }
    rects.push_back(r);
}

// The rectangles in which the pieces `was` and `now` differ, false when they are most of the frame. The two lists
// are matched in order: a piece of one that the other has a little further on is taken as the same (what lies
// between them changed), any other is changed where it was and where it is.
bool Differences(const FrameDamage::Piece* was, std::size_t wasCount, const FrameDamage::Piece* now,
                 std::size_t nowCount, int width, int height, std::vector<SDL_Rect>* rects) {
    rects->clear();
    std::size_t i = 0, j = 0;
    const double most = kMostOfTheFrame * width * height;
    const auto damaged = [&](const FrameDamage::Piece& p) {
        AddMerged(*rects, Pixels(p, width, height));
        double area = 0;
        for (const SDL_Rect& r : *rects) area += Area(r);
        return area <= most;
    };
    while (i < wasCount && j < nowCount) {
        if (was[i].hash == now[j].hash) {
            ++i, ++j;
            continue;
        }
        std::size_t ahead = 1;
        for (; ahead <= kLookAhead; ++ahead) {
            if (j + ahead < nowCount && now[j + ahead].hash == was[i].hash) {
                for (; ahead > 0; --ahead)
                    if (!damaged(now[j++])) return false;
                break;
            }
            if (i + ahead < wasCount && was[i + ahead].hash == now[j].hash) {
                for (; ahead > 0; --ahead)
                    if (!damaged(was[i++])) return false;
                break;
            }
        }
        if (ahead > kLookAhead && (!damaged(was[i++]) || !damaged(now[j++]))) return false;
    }
    for (; i < wasCount; ++i)
        if (!damaged(was[i])) return false;
    for (; j < nowCount; ++j)
        if (!damaged(now[j])) return false;
    return true;
}
}  // namespace

bool FrameDamage::Find(const ImDrawData& data, int width, int height, std::vector<SDL_Rect>* rects) {
    Summary(data, width, height, building_, &buildingShade_, &shadePlace_);
    buildingWidth_ = width, buildingHeight_ = height;
    rects->clear();
    if (!shownKnown_ || width != shownWidth_ || height != shownHeight_) return false;
    return Differences(shown_.data(), shown_.size(), building_.data(), building_.size(), width, height, rects);
}

bool FrameDamage::FindUnder(std::vector<SDL_Rect>* rects) const {
    rects->clear();
    if (!underKnown_ || buildingShade_ < 0 || buildingWidth_ != underWidth_ || buildingHeight_ != underHeight_)
        return false;
    return Differences(under_.data(), under_.size(), building_.data(), static_cast<std::size_t>(buildingShade_),
                       buildingWidth_, buildingHeight_, rects);
}

void FrameDamage::KeepUnder() {
    if (buildingShade_ < 0) {
        underKnown_ = false;
        return;
    }
    under_.assign(building_.begin(), building_.begin() + buildingShade_);
    underWidth_ = buildingWidth_, underHeight_ = buildingHeight_;
    underKnown_ = true;
}

void FrameDamage::Keep() {
    shown_.swap(building_);
    shownWidth_ = buildingWidth_, shownHeight_ = buildingHeight_;
    shownKnown_ = true;
}
