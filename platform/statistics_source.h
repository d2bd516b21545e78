#pragma once

// What the statistics window shows and what its buttons do, as texts already in the language
// shown: the window only lays them out, so that it knows nothing of solves or of the game, and
// can live in a module of its own that start-up does not load.

#include <optional>
#include <string>
#include <vector>

namespace quivane::platform {

class StatisticsSource {
 public:
  virtual ~StatisticsSource() = default;

  enum class Action { TryAgain, Replay, Export, Delete };
  static constexpr int kColumnCount = 4;  // date, time, turns, assisted or abandoned

  struct Figure {
    std::string label;
    std::string value;
  };
  // Seconds per solve, oldest first; none where a solve has no value to draw.
  struct Series {
    std::string name;
    std::vector<std::optional<double>> seconds;
  };

  virtual std::string Title() const = 0;
  virtual int RowCount() const = 0;
  virtual std::string Header(int column) const = 0;
  virtual std::string Cell(int row, int column) const = 0;
  // The rows in a new order; the first sort of a column is its natural one (newest first for
  // the date, fastest first for the time).
  virtual void Sort(int column, bool ascending) = 0;
  virtual std::vector<Figure> Figures() const = 0;
  virtual std::vector<Series> Plot() const = 0;
  virtual std::string ActionText(Action action) const = 0;
  virtual bool Enabled(Action action, std::optional<int> row) const = 0;
  virtual void Act(Action action, std::optional<int> row) = 0;
};

}  // namespace quivane::platform
