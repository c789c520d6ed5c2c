// Delta debugging of a failing list: drops chunks, then single entries, as
// long as what is left still fails, within a time budget.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

// stillFails replays a candidate from the start and answers whether it fails
// the same way. Returns the shortest failing list found; once the budget is
// spent, the shortest so far.
template <class T, class StillFails>
std::vector<T> ShrinkFailingList(std::vector<T> list, StillFails stillFails, std::chrono::seconds budget) {
    const auto deadline = std::chrono::steady_clock::now() + budget;
    std::size_t chunks = 2;
    while (list.size() >= 2 && std::chrono::steady_clock::now() < deadline) {
        const std::size_t chunkSize = (list.size() + chunks - 1) / chunks;
        bool removed = false;
        for (std::size_t start = 0; start < list.size() && std::chrono::steady_clock::now() < deadline;
             start += chunkSize) {
            std::vector<T> candidate(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(start));
            const std::size_t end = std::min(start + chunkSize, list.size());
            candidate.insert(candidate.end(), list.begin() + static_cast<std::ptrdiff_t>(end), list.end());
            if (stillFails(candidate)) {
                list = std::move(candidate);
                chunks = std::max<std::size_t>(chunks - 1, 2);
                removed = true;
                break;
            }
        }
        if (removed) continue;
        if (chunkSize == 1) break;  // no single entry can go
        chunks = std::min(chunks * 2, list.size());
    }
    return list;
}
