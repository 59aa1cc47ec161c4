#pragma once
// An immutable array cut into fixed-size pages held by shared pointers, so that snapshots of a
// large mesh share every page they did not change. Capturing compares against a base snapshot
// and copies only the pages whose bytes differ; memory grows with what changed, not with the
// array.

#include "core/ChangedVertices.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

namespace morvane {

template <class T>
class PagedArray {
    static_assert(std::is_trivially_copyable_v<T>, "pages are compared and copied bytewise");

public:
    using Page = std::vector<T>;

    PagedArray() = default;

    /// A copy of `values`. Pages whose bytes equal the same page of `base` share it instead of
    /// being copied. With `changed`, only the changed vertices (and the pages of its ranges) are
    /// compared and every other page is taken from `base` as it is; that needs a base of the
    /// same size and is the caller's promise that nothing else changed.
    static PagedArray capture(std::span<const T> values, const PagedArray* base = nullptr,
                              const ChangedVertices* changed = nullptr) {
        const std::size_t count = pageCountFor(values.size());
        const bool sameSize = base && base->size_ == values.size();
        PagedArray out;
        out.size_ = values.size();
        if (sameSize && changed) {
            const std::vector<bool> differs = differingPages(values, *base, *changed);
            // The page table itself stays shared until a page turns out to differ.
            out.table_ = base->table_;
            std::shared_ptr<Table> own;
            for (std::size_t p = 0; p < differs.size(); ++p) {
                if (!differs[p]) continue;
                if (!own) {
                    own = std::make_shared<Table>(*base->table_);
                    out.table_ = own;
                }
                (*own)[p] = copyPage(values, p);
            }
            return out;
        }
        auto table = std::make_shared<Table>();
        table->reserve(count);
        bool allShared = sameSize;
        for (std::size_t p = 0; p < count; ++p) {
            if (sameSize && samePage(values, p, *(*base->table_)[p])) {
                table->push_back((*base->table_)[p]);
            } else {
                table->push_back(copyPage(values, p));
                allShared = false;
            }
        }
        if (allShared) out.table_ = base->table_;
        else out.table_ = std::move(table);
        return out;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::size_t pageCount() const { return table_ ? table_->size() : 0; }
    const std::shared_ptr<const Page>& page(std::size_t index) const { return table_->at(index); }

    /// Page `index` is the very page of `other` (shared, not only equal).
    bool sharesPage(const PagedArray& other, std::size_t index) const {
        return index < pageCount() && index < other.pageCount() && (*table_)[index] == (*other.table_)[index];
    }
    /// Every page is shared with `other`: the two hold the same values.
    bool sharesAllPages(const PagedArray& other) const {
        if (size_ != other.size_) return false;
        return table_ == other.table_ || (table_ && other.table_ && *table_ == *other.table_);
    }

    std::vector<T> toVector() const {
        std::vector<T> out;
        out.reserve(size_);
        if (table_)
            for (const auto& page : *table_) out.insert(out.end(), page->begin(), page->end());
        return out;
    }

    /// Drops the pages (shared pages live on in the snapshots that still hold them).
    void release() {
        table_.reset();
        size_ = 0;
    }

    /// Calls visit(page address, bytes) for each page, for memory accounting across snapshots.
    template <class Visit>
    void forEachPage(Visit&& visit) const {
        if (!table_) return;
        for (const auto& page : *table_) visit(static_cast<const void*>(page.get()), page->size() * sizeof(T));
    }

    static std::size_t pageCountFor(std::size_t elements) {
        return (elements + kSnapshotPageSize - 1) / kSnapshotPageSize;
    }

private:
    using Table = std::vector<std::shared_ptr<const Page>>;

    static std::span<const T> pageOf(std::span<const T> values, std::size_t index) {
        const std::size_t first = index * kSnapshotPageSize;
        return values.subspan(first, std::min(kSnapshotPageSize, values.size() - first));
    }
    /// Pages of `values` that differ from `base` at a changed vertex or, for ranges, anywhere.
    static std::vector<bool> differingPages(std::span<const T> values, const PagedArray& base,
                                            const ChangedVertices& changed) {
        const std::size_t count = base.pageCount();
        std::vector<bool> differs(std::min(count, changed.pages().size()), false);
        const std::vector<bool>& whole = changed.wholePages();
        for (std::size_t p = 0; p < differs.size(); ++p)
            if (whole[p]) differs[p] = !samePage(values, p, *(*base.table_)[p]);
        for (const std::uint32_t vertex : changed.vertices()) {
            const std::size_t p = vertex / kSnapshotPageSize;
            if (vertex >= values.size() || p >= differs.size() || differs[p]) continue;
            const T& before = (*(*base.table_)[p])[vertex % kSnapshotPageSize];
            differs[p] = std::memcmp(&before, &values[vertex], sizeof(T)) != 0;
        }
        return differs;
    }
    static bool samePage(std::span<const T> values, std::size_t index, const Page& page) {
        const std::span<const T> slice = pageOf(values, index);
        return slice.size() == page.size() && std::memcmp(slice.data(), page.data(), slice.size_bytes()) == 0;
    }
    static std::shared_ptr<const Page> copyPage(std::span<const T> values, std::size_t index) {
        const std::span<const T> slice = pageOf(values, index);
        return std::make_shared<const Page>(slice.begin(), slice.end());
    }

    /// Shared between snapshots as long as none of its pages changed.
    std::shared_ptr<const Table> table_;
    std::size_t size_ = 0;
};

}  // namespace morvane
