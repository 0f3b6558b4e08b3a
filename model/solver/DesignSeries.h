#pragma once
// The design solver for many pipes at once, a pipe a task on every core: the answers keep the
// stores' order and are those SolveDesign gives each store alone.
#include "DesignSolver.h"

#include <vector>

// workers: the threads to use, the caller's included; 0 for one a core.
std::vector<DesignSolution> SolveDesigns(const std::vector<Parameters>& stores, unsigned workers = 0);
