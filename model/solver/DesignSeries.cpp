#include "DesignSeries.h"

#include <algorithm>
#include <atomic>
#include <thread>

std::vector<DesignSolution> SolveDesigns(const std::vector<Parameters>& stores, unsigned workers)
{
    std::vector<DesignSolution> solutions(stores.size());
    if (workers == 0) workers = std::max(1u, std::thread::hardware_concurrency());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < stores.size(); i = next++) solutions[i] = SolveDesign(stores[i]);
    };
    const std::size_t extra = std::min<std::size_t>(workers - 1, stores.size() > 0 ? stores.size() - 1 : 0);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < extra; ++t) threads.emplace_back(work);
    work();
    for (std::thread& thread : threads) thread.join();
    return solutions;
}
