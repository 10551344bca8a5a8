#include "engine/animation/skeleton/figure_notice.h"

#include <array>
#include <memory>
#include <mutex>
#include <vector>

namespace hx {
namespace {

/// Places are made in blocks that are never freed, so that a kept place never dangles.
class NoticeTable {
public:
    FigureNotice* Take() {
        const std::scoped_lock lock(_mutex);
        if (_free.empty()) {
            auto& block = _blocks.emplace_back(std::make_unique<std::array<FigureNotice, BLOCK>>());
            for (FigureNotice& notice : *block) _free.push_back(&notice);
        }
        FigureNotice* const notice = _free.back();
        _free.pop_back();
        *notice = {};
        return notice;
    }

    void Give(FigureNotice* notice) {
        const std::scoped_lock lock(_mutex);
        *notice = {};
        _free.push_back(notice);
    }

private:
    static constexpr size_t BLOCK = 512;

    std::mutex _mutex;
    std::vector<std::unique_ptr<std::array<FigureNotice, BLOCK>>> _blocks;
    std::vector<FigureNotice*> _free;
};

NoticeTable& Table() {
    // Never destroyed, as figures of static objects may end after it would.
    static NoticeTable* const table = new NoticeTable;
    return *table;
}

}  // namespace

NoticePlace::NoticePlace() : _notice(Table().Take()) {}

NoticePlace::~NoticePlace() { Table().Give(_notice); }

}  // namespace hx
