/*
 * Puts a lazily opened store behind a queue of unwritten solves and a one-time problem report.
 * Operations reach the database through Store(), which may open it again after a lock, and then
 * call Note() to catch a new problem. Record() queues first and writes from the front, so solves
 * held back by a lock go out before newer ones.
 */
#include "solves/solve_history.h"

#include <algorithm>

#include "solves/solve_csv.h"

namespace quivane {

namespace {

// A busy write can leave a Locked problem on a store that is still open; that one is not reopened.
bool HeldByAnother(const SolveStore& store) {
  return !store.Usable() && store.Problem() && store.Problem()->kind == StoreProblemKind::Locked;
}

}  // namespace

SolveStore& SolveHistory::Store() {
  if (!store_ || HeldByAnother(*store_)) {
    store_.reset();
    store_.emplace(file_, options_);
    Note();
  }
  return *store_;
}

void SolveHistory::Note() {
  if (!told_ && !untold_ && store_->Problem()) untold_ = store_->Problem();
}

bool SolveHistory::Record(const SolveRecord& solve, std::int64_t startedUnixMs) {
  unwritten_.push_back(ToStored(solve, startedUnixMs));
  SolveStore& store = Store();
  std::size_t written = 0;
  while (written < unwritten_.size() && store.Add(unwritten_[written])) ++written;
  const bool all = written == unwritten_.size();
  // With three queued and the second failing, the first leaves the queue and two stay.
  unwritten_.erase(unwritten_.begin(), unwritten_.begin() + static_cast<std::ptrdiff_t>(written));
  Note();
  // Only a held file is worth trying again; any other problem lasts the run.
  const bool held = store.Problem() && store.Problem()->kind == StoreProblemKind::Locked;
  if (!all && !held) unwritten_.clear();
  return all;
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
  // The list comes newest first, while the figures are computed over attempts oldest first.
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
