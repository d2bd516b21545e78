#pragma once

// What the statistics window shows of the solves kept: one row a solve, its texts made only
// when asked so that ten thousand rows cost no more than their reading; the figures; the plot's
// series; and which actions can act now. The actions themselves are the game's: they are handed
// on with the solve they are for.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/statistics_source.h"
#include "solves/figures.h"
#include "solves/solve_history.h"

namespace quivane {

class StatisticsPage : public platform::StatisticsSource {
 public:
  enum Column { kDate, kTime, kTurns, kNotes };

  // `busy`: whether the game refuses to load a solve now (automatic play).
  StatisticsPage(SolveHistory& history, std::function<bool()> busy = {})
      : history_(history), busy_(std::move(busy)) {}

  // Reads the solves again, keeping the order chosen.
  void Reload();

  // The solve a row shows, as the rows are ordered now.
  const StoredSolve& SolveAt(int row) const { return solves_[order_[row]]; }
  const quivane::Figures& AllFigures() const { return figures_; }

  // What an action does with the solve chosen (none for Export).
  std::function<void(Action, const StoredSolve*)> onAction;

  std::string Title() const override;
  int RowCount() const override { return static_cast<int>(order_.size()); }
  std::string Header(int column) const override;
  std::string Cell(int row, int column) const override;
  void Sort(int column, bool ascending) override;
  std::vector<Figure> Figures() const override;
  std::vector<Series> Plot() const override;
  std::string ActionText(Action action) const override;
  bool Enabled(Action action, std::optional<int> row) const override;
  void Act(Action action, std::optional<int> row) override;

 private:
  void Order();

  SolveHistory& history_;
  std::function<bool()> busy_;
  std::vector<StoredSolve> solves_;  // newest first, as read
  std::vector<int> order_;           // the rows, as indices into solves_
  int sortColumn_ = kDate;
  bool ascending_ = false;
  quivane::Figures figures_;
  std::vector<Attempt> attempts_;  // the counted solves, oldest first
};

// A solve's start in local time, "2026-12-20 22:19".
std::string LocalDateText(std::int64_t unixMs);

}  // namespace quivane
