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
    Summary(const ImDrawData& data, int width, int height, std::vector<FrameDamage::Piece>& out)
        : scale_(data.FramebufferScale), offset_(data.DisplayPos), largeArea_(width * height / 16.0f), out_(out) {
        out_.clear();
        for (int n = 0; n < data.CmdListsCount; ++n) {
            const ImDrawList& list = *data.CmdLists[n];
            for (const ImDrawCmd& cmd : list.CmdBuffer)
                if (!cmd.UserCallback && cmd.ElemCount > 0) Command(list, cmd);
        }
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
        for (unsigned i = 0; i + 2 < cmd.ElemCount; i += 3) {
            const ImDrawIdx a = indices[i], b = indices[i + 1], c = indices[i + 2];
            if (i > 0 && std::min({a, b, c}) > highest) {
                Close(shape);
                shape = Open{start_};
            }
            highest = std::max({highest, a, b, c});
            for (ImDrawIdx v : {a, b, c}) Add(shape, vertices[v]);
        }
        Close(shape);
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
    float largeArea_;
    std::vector<FrameDamage::Piece>& out_;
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
}  // namespace

bool FrameDamage::Find(const ImDrawData& data, int width, int height, std::vector<SDL_Rect>* rects) {
    Summary(data, width, height, building_);
    buildingWidth_ = width, buildingHeight_ = height;
    rects->clear();
    if (!shownKnown_ || width != shownWidth_ || height != shownHeight_) return false;
    // The two lists matched in order: a command of one list that the other has a little further on is taken as the
    // same (what lies between them changed), any other is changed where it was and where it is.
    const auto& was = shown_;
    const auto& now = building_;
    std::size_t i = 0, j = 0;
    const double most = kMostOfTheFrame * width * height;
    const auto damaged = [&](const Piece& p) {
        AddMerged(*rects, Pixels(p, width, height));
        double area = 0;
        for (const SDL_Rect& r : *rects) area += Area(r);
        return area <= most;
    };
    while (i < was.size() && j < now.size()) {
        if (was[i].hash == now[j].hash) {
            ++i, ++j;
            continue;
        }
        std::size_t ahead = 1;
        for (; ahead <= kLookAhead; ++ahead) {
            if (j + ahead < now.size() && now[j + ahead].hash == was[i].hash) {
                for (; ahead > 0; --ahead)
                    if (!damaged(now[j++])) return false;
                break;
            }
            if (i + ahead < was.size() && was[i + ahead].hash == now[j].hash) {
                for (; ahead > 0; --ahead)
                    if (!damaged(was[i++])) return false;
                break;
            }
        }
        if (ahead > kLookAhead && (!damaged(was[i++]) || !damaged(now[j++]))) return false;
    }
    for (; i < was.size(); ++i)
        if (!damaged(was[i])) return false;
    for (; j < now.size(); ++j)
        if (!damaged(now[j])) return false;
    return true;
}

void FrameDamage::Keep() {
    shown_.swap(building_);
    shownWidth_ = buildingWidth_, shownHeight_ = buildingHeight_;
    shownKnown_ = true;
}
