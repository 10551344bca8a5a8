#pragma once

#include <cstdint>

namespace hx {

/// What a walk over a crowd's figures needs to learn that one has not changed since it last looked. Figures lie all
/// over the heap; their notices lie together in one small table, so such a walk visits only the figures that changed.
struct FigureNotice {
    /// The skeleton's `Skeleton::Placement`.
    uint64_t placement = 0;
    /// Whether the tracks have moved since they last posed the skeleton, or there is no skeleton to pose.
    bool isPoseStale = true;
};

/// One figure's place in the table of notices, from its making to its end. A copy takes a place of its own.
class NoticePlace {
public:
    NoticePlace();
    NoticePlace(const NoticePlace&) : NoticePlace() {}
    NoticePlace& operator=(const NoticePlace&) { return *this; }
    ~NoticePlace();

    FigureNotice& operator*() const { return *_notice; }
    FigureNotice* operator->() const { return _notice; }
    /// The place stays readable for as long as the program runs, though another figure may take it once this one
    /// ends: a reader that kept it must tell that apart in its own way.
    FigureNotice* Get() const { return _notice; }

private:
    FigureNotice* _notice;
};

}  // namespace hx
