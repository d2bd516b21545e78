#include "solves/solve_history.h"

#include <algorithm>

#include "solves/solve_csv.h"

namespace quivane {

SolveStore& SolveHistory::Store() {
  if (!store_) {
    store_.emplace(file_, options_);
    Note();
  }
  return *store_;
}

void SolveHistory::Note() {
  if (!told_ && !untold_ && store_->Problem()) untold_ = store_->Problem();
}

bool SolveHistory::Record(const SolveRecord& solve, std::int64_t startedUnixMs) {
  StoredSolve stored = ToStored(solve, startedUnixMs);
  const bool written = Store().Add(stored);
  Note();
  return written;
}

std::vector<StoredSolve> SolveHistory::NewestFirst() {
  std::vector<StoredSolve> solves = Store().NewestFirst();
  Note();
  return solves;
}

bool SolveHistory::Delete(std::int64_t id) {
  const bool deleted = Store().Delete(id);
  Note();
  return deleted;
}

Figures SolveHistory::AllFigures() {
  std::vector<StoredSolve> solves = NewestFirst();
  std::reverse(solves.begin(), solves.end());
  return ComputeFigures(CountedAttempts(solves));
}

std::string SolveHistory::Csv() {
  return SolvesCsv(NewestFirst());
}

std::string SolveHistory::TakeProblemText() {
  if (!untold_) return {};
  told_ = true;
  const std::string text = StoreProblemText(*untold_);
  untold_.reset();
  return text;
}

}  // namespace quivane
