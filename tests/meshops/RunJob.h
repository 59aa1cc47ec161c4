#pragma once
// Runs a background job to its end on the test's thread, as the joining owners do.

#include "core/ThreadedJob.h"

#include <gtest/gtest.h>

namespace morvane::meshops_test {

template <class Job>
void runJob(Job& job) {
    job.Start();
    job.Join();
    ASSERT_EQ(job.state(), ThreadedJob::State::Done) << job.error();
}

}  // namespace morvane::meshops_test
