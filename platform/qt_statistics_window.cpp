/*
 * Shows a StatisticsSource in a Qt window: a sortable table, a list of figures, a plot and a row
 * of buttons. Show builds the widgets when there is no window, and Reread fills them from the
 * source before the window appears. A button click goes back to the source with the chosen row.
 * Closing deletes the widgets, and window_, a QPointer, turns null with them; the other widget
 * pointers do not, so they may be used only while window_ is set.
 */
#include "platform/qt_statistics_window.h"

#include <QAbstractTableModel>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QLineSeries>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QScatterSeries>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>

namespace quivane::platform {

namespace {

using Action = StatisticsSource::Action;

QString Q(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// One item a cell would cost too much at ten thousand solves: the rows are read from the
// source as the view draws them.
class SolvesModel : public QAbstractTableModel {
 public:
  explicit SolvesModel(StatisticsSource& source, QObject* parent)
      : QAbstractTableModel(parent), source_(source) {}

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : source_.RowCount();
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : StatisticsSource::kColumnCount;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::DisplayRole) return Q(source_.Cell(index.row(), index.column()));
    if (role == Qt::TextAlignmentRole && index.column() > 0 && index.column() < 3)
      return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return Q(source_.Header(section));
    return {};
  }
  // Sorts the source itself, with no proxy between: a row of the view is the same row of the
  // source, so SelectedRow can go to it unchanged.
  void sort(int column, Qt::SortOrder order) override {
    emit layoutAboutToBeChanged();
    source_.Sort(column, order == Qt::AscendingOrder);
    emit layoutChanged();
  }
  void Reset() {
    beginResetModel();
    endResetModel();
    emit headerDataChanged(Qt::Horizontal, 0, StatisticsSource::kColumnCount - 1);
  }

 private:
  StatisticsSource& source_;
};

// A plot a few hundred pixels wide shows no more of ten thousand points than of the lowest and
// highest of each of so many runs of them; drawing them all cost half a second.
constexpr qsizetype kPlottedRuns = 600;

// Runs meet without gap or overlap: of 10,000 points the first takes 0 to 15, the second 16 to 32.
// More than 1,200 points means at least two a run, so points[first] exists; a level run gives one
// point, and the result never exceeds 1,200.
QList<QPointF> Thinned(const QList<QPointF>& points) {
  if (points.size() <= 2 * kPlottedRuns) return points;
  QList<QPointF> kept;
  kept.reserve(2 * kPlottedRuns + 2);
  for (qsizetype run = 0; run < kPlottedRuns; ++run) {
    const qsizetype first = points.size() * run / kPlottedRuns;
    const qsizetype end = points.size() * (run + 1) / kPlottedRuns;
    qsizetype low = first, high = first;
    for (qsizetype i = first; i < end; ++i) {
      if (points[i].y() < points[low].y()) low = i;
      if (points[i].y() > points[high].y()) high = i;
    }
    // The earlier of the two goes first, so that x keeps rising and a line does not double back.
    kept.append(points[std::min(low, high)]);
    if (low != high) kept.append(points[std::max(low, high)]);
  }
  return kept;
}

// Reports the first paint of the plot, the last part of the window to be drawn, once the
// paint is over.
class FirstPaint : public QObject {
 public:
  FirstPaint(QObject* parent, void (*report)()) : QObject(parent), report_(report) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && report_ != nullptr) {
      // The filter sees the event before the plot paints, while a zero timer fires only back in
      // the event loop. The lambda copies the pointer, as the next line clears it to silence later
      // paints.
      QTimer::singleShot(0, this, [report = report_] { report(); });
      report_ = nullptr;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void (*report_)();
};

class StatisticsWindow final : public StatisticsWindowModule {
 public:
  // Made once for the run and left at its end: its widgets go before, with the game's.
  ~StatisticsWindow() override = default;

  // The arguments count only when the window is built: one that still exists keeps its source, its
  // place and its first report.
  void Show(StatisticsSource& source, const QRect& place, void (*firstPicture)()) override {
    if (!window_) Build(source, place, firstPicture);
    Reread();
    window_->show();
    window_->raise();
    window_->activateWindow();
  }

  void Reread() override {
    if (!window_) return;
    // The reset clears the selection without a selectionChanged signal, which is why the buttons
    // are updated by hand at the end.
    model_->Reset();
    window_->setWindowTitle(Q(source_->Title()));
    // The number of figures may differ from last time, so the rows are made anew; removeRow
    // deletes the old labels too.
    const std::vector<StatisticsSource::Figure> figures = source_->Figures();
    while (figures_->rowCount() > 0) figures_->removeRow(0);
    for (const StatisticsSource::Figure& figure : figures) {
      auto* value = new QLabel(Q(figure.value));
      value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      value->setTextInteractionFlags(Qt::TextSelectableByMouse);
      figures_->addRow(Q(figure.label), value);
    }
    RedrawPlot();
    for (std::size_t i = 0; i < buttons_.size(); ++i)
      buttons_[i]->setText(Q(source_->ActionText(static_cast<Action>(i))));
    // A solve deleted, or one added at the top, moves the rows: the choice is not kept.
    UpdateButtons();
  }

  void UpdateActions() override { UpdateButtons(); }

  void Close() override {
    if (window_) window_->close();  // deletes itself
  }

  // A closed window lives on until the event loop deletes it, so window_ alone would not tell.
  bool Open() const override { return !window_.isNull() && window_->isVisible(); }

 private:
  void Build(StatisticsSource& source, const QRect& place, void (*firstPicture)()) {
    source_ = &source;
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    model_ = new SolvesModel(source, window);

    table_ = new QTableView(window);
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->setVisible(false);
    // Rows of one height: the view need not measure ten thousand of them.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setStretchLastSection(true);
    // Set before sorting is switched on, because setSortingEnabled sorts at once by this
    // indicator: the source is put in descending order of column 0 here.
    table_->horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
    table_->setSortingEnabled(true);
    table_->setColumnWidth(
        0, table_->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00 00:00")) + 16);
    // Must follow setModel, which gives the table a new selection model. With the window as
    // context, the connection ends when the window goes.
    QObject::connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, window,
                     [this] { UpdateButtons(); });

    auto* figureBox = new QWidget(window);
    figures_ = new QFormLayout(figureBox);
    figures_->setContentsMargins(8, 0, 0, 0);

    // The chart takes over its series and axes, and the chart view takes over the chart, so all go
    // with the window.
    chart_ = new QChart;
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->setMargins(QMargins(4, 4, 4, 4));
    times_ = new QScatterSeries;
    times_->setMarkerSize(8);
    average5_ = new QLineSeries;
    average12_ = new QLineSeries;
    for (QXYSeries* series : {static_cast<QXYSeries*>(times_), static_cast<QXYSeries*>(average5_),
                              static_cast<QXYSeries*>(average12_)})
      chart_->addSeries(series);
    xAxis_ = new QValueAxis;
    yAxis_ = new QValueAxis;
    xAxis_->setLabelFormat(QStringLiteral("%d"));
    xAxis_->setTickType(QValueAxis::TicksDynamic);
    yAxis_->setLabelFormat(QStringLiteral("%.1f"));
    chart_->addAxis(xAxis_, Qt::AlignBottom);
    chart_->addAxis(yAxis_, Qt::AlignLeft);
    // An axis can be attached only to a series already in the chart, so this follows addSeries and
    // addAxis.
    for (QAbstractSeries* series : chart_->series()) {
      series->attachAxis(xAxis_);
      series->attachAxis(yAxis_);
    }
    auto* chartView = new QChartView(chart_, window);
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setMinimumHeight(180);
    chartView->viewport()->installEventFilter(new FirstPaint(window, firstPicture));

    auto* buttons = new QHBoxLayout;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
      auto* button = new QPushButton(window);
      const auto action = static_cast<Action>(i);
      // The row is looked up at the click, not when connecting, and is nullopt when none is
      // chosen. The act may change what can act next.
      QObject::connect(button, &QPushButton::clicked, window, [this, action] {
        source_->Act(action, SelectedRow());
        UpdateButtons();
      });
      buttons->addWidget(button);
      buttons_[i] = button;
    }
    buttons->addStretch();
    new QShortcut(Qt::Key_Escape, window, [window] { window->close(); });

    auto* top = new QHBoxLayout;
    top->addWidget(table_, 3);
    top->addWidget(figureBox, 1);
    auto* layout = new QVBoxLayout(window);
    layout->addLayout(top, 3);
    layout->addWidget(chartView, 2);
    layout->addLayout(buttons);

    window->move(place.topLeft());
    window->resize(place.size());
    // Set last: until then UpdateButtons returns at once, so no signal sent during the building
    // can reach buttons not yet made.
    window_ = window;
  }

  std::optional<int> SelectedRow() const {
    if (!table_) return std::nullopt;
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    if (rows.isEmpty()) return std::nullopt;
    return rows.front().row();
  }

  void UpdateButtons() {
    if (!window_) return;
    const std::optional<int> row = SelectedRow();
    for (std::size_t i = 0; i < buttons_.size(); ++i)
      buttons_[i]->setEnabled(source_->Enabled(static_cast<Action>(i), row));
  }

  // The source's series go by position to times_, average5_ and average12_. One it does not give
  // is emptied, and those past the third are not shown.
  void RedrawPlot() {
    const std::vector<StatisticsSource::Series> series = source_->Plot();
    const std::array<QXYSeries*, 3> shown{times_, average5_, average12_};
    double highest = 0;
    qsizetype count = 0;
    for (std::size_t s = 0; s < shown.size(); ++s) {
      QList<QPointF> points;
      if (s < series.size()) {
        shown[s]->setName(Q(series[s].name));
        const auto& seconds = series[s].seconds;
        count = std::max(count, static_cast<qsizetype>(seconds.size()));
        points.reserve(static_cast<qsizetype>(seconds.size()));
        for (std::size_t i = 0; i < seconds.size(); ++i)
          if (seconds[i]) {
            // An entry without a value still uses up its number: 10, none, 12 give points at x = 1
            // and x = 3.
            points.append(QPointF(static_cast<double>(i + 1), *seconds[i]));
            highest = std::max(highest, *seconds[i]);
          }
      }
      shown[s]->replace(Thinned(points));
    }
    // Ticks at whole solves, one, two or five times a power of ten apart.
    const double last = static_cast<double>(std::max<qsizetype>(count, 1) + 1);
    // The factors take the step through 1, 2, 5, 10, 20 and so on until at most six intervals fit,
    // stopping anywhere in the round. With 100 solves last is 101: 101 / 10 is still above 6, 101
    // / 20 is not, so the step is 20.
    double step = 1;
    while (last / step > 6)
      for (const double factor : {2.0, 2.5, 2.0})
        if (last / step > 6) step *= factor;
    xAxis_->setRange(0, last);
    xAxis_->setTickAnchor(0);
    xAxis_->setTickInterval(step);
    // A tenth of headroom, rounded up: 12.5 gives 13.75 and so 14. With nothing above zero the
    // axis still needs a height, hence 10.
    yAxis_->setRange(0, highest > 0 ? std::ceil(highest * 1.1) : 10);
  }

  QPointer<QWidget> window_;
  StatisticsSource* source_ = nullptr;
  SolvesModel* model_ = nullptr;
  QTableView* table_ = nullptr;
  QFormLayout* figures_ = nullptr;
  QChart* chart_ = nullptr;
  QScatterSeries* times_ = nullptr;
  QLineSeries* average5_ = nullptr;
  QLineSeries* average12_ = nullptr;
  QValueAxis* xAxis_ = nullptr;
  QValueAxis* yAxis_ = nullptr;
  // The index is the Action's value, in the texts, the clicks and the enabled states alike.
  std::array<QPushButton*, 4> buttons_{};
};

}  // namespace

}  // namespace quivane::platform

// The module's one entry: the window, made once for the program's run.
extern "C" __attribute__((visibility("default"))) quivane::platform::StatisticsWindowModule*
QuivaneStatisticsWindow() {
  // The object stays owned here, so a caller must not delete it. The entry has C linkage so that
  // its unmangled name matches kStatisticsModuleEntry.
  static quivane::platform::StatisticsWindow window;
  return &window;
}
