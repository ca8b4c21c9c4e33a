// SPDX-License-Identifier: GPL-3.0-or-later
// Times a run against its baseline in alternating batches, so that a change
// in the machine's speed during the measure touches both alike; the ratio is
// the median of the batches' own ratios.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

struct Timing {
    double ns;         // per run, median over the batches
    double baselineNs; // the same for the baseline
    double ratio;      // median of the batches' own ratios
};

inline Timing measure(int batches, int runsPerBatch, const std::function<void()>& run,
                      const std::function<void()>& baseline)
{
    auto batch = [runsPerBatch](const std::function<void()>& f) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < runsPerBatch; ++i)
            f();
        const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
        return spent.count() / runsPerBatch;
    };
    std::vector<double> ours, theirs, ratios;
    for (int b = 0; b < batches; ++b) {
        ours.push_back(batch(run));
        theirs.push_back(batch(baseline));
        ratios.push_back(ours.back() / theirs.back());
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    return {median(ours), median(theirs), median(ratios)};
}
