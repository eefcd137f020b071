/*
 * Turns a frame's draw data into a string of bytes and compares it with the string kept for the
 * picture on screen. Differs() fills building_ and Shown() swaps it into shown_, so Shown() has to
 * follow the Differs() call of the frame that was presented.
 */
#include "app/window/redraw_policy.h"

#include <algorithm>

namespace {
template <class T>
void Put(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}
template <class T>
void PutAll(std::string& out, const ImVector<T>& items) {
    // The count goes in first, so that bytes of one array can't be taken for those of the next.
    Put(out, items.Size);
    out.append(reinterpret_cast<const char*>(items.Data), sizeof(T) * static_cast<size_t>(items.Size));
}
}  // namespace

bool RedrawPolicy::Differs(const ImDrawData& data, int width, int height) {
    building_.clear();
    Put(building_, width);
    Put(building_, height);
    Put(building_, data.DisplayPos);
    Put(building_, data.DisplaySize);
    Put(building_, data.FramebufferScale);
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        Put(building_, list.CmdBuffer.Size);
        for (const ImDrawCmd& cmd : list.CmdBuffer) {  // field by field: the struct has padding
            Put(building_, cmd.ClipRect);
            Put(building_, cmd.TextureId);
            Put(building_, cmd.VtxOffset);
            Put(building_, cmd.IdxOffset);
            Put(building_, cmd.ElemCount);
            Put(building_, cmd.UserCallback);
        }
        PutAll(building_, list.VtxBuffer);
        PutAll(building_, list.IdxBuffer);
    }
    return shown_.empty() || building_ != shown_;
}

void RedrawPolicy::Shown(double now) {
    // With an interval of 10 ms and a present due at 100, one at 99.5 makes the next due at 110;
    // one at 500, after a pause, makes it 509, so missed presents aren't caught up.
    nextPresent_ = std::max(nextPresent_, now - kSlack * interval_) + interval_;
    shown_.swap(building_);
}
