// The controls, frames and menus of the main window, and the wiring of their signals.

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/editor_controls.h"
#include "gui/form_main.h"

namespace quorvane {

namespace {

// The parse and project lists share this fixed height, so the top row never grows with its
// contents.
constexpr int kListHeight = 160;
constexpr int kButtonWidth = 160;
constexpr int kStatusBoxWidth = 480;
constexpr int kErrorsHeight = 90;

// The window's buttons share one width, so that the frames line up.
QPushButton* MakeButton(const QString& name, const QString& caption, const QString& toolTip,
                        QWidget* parent) {
    // Every button in the window goes through this, so no button is narrower than kButtonWidth.
    QPushButton* button = editors::MakeButton(name, caption, toolTip, parent);
    button->setMinimumWidth(kButtonWidth);
    return button;
}

using editors::MakeFrame;

QListWidget* MakeList(const QString& name, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    // Only one row can be selected at a time, so one project ID and one parse ID are enough to
    // describe the selection.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFixedHeight(kListHeight);
    return list;
}

// A one-line box that shows text only, on the button-face colour.
QLineEdit* MakeStatusLine(const QString& name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    // With no focus, the box can't be tabbed into or edited; it only shows what updateStatus or
    // updateCurrentItem writes into it.
    box->setFocusPolicy(Qt::NoFocus);
    QPalette palette = box->palette();
    // The Base role is the colour behind the text; giving it the Button colour sets the box apart
    // from the editable fields.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    box->setPalette(palette);
    return box;
}

QLabel* MakeLabel(const QString& name, const QString& caption, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    // The buddy ties the label to the widget it names, so keyboard focus and accessibility go to
    // that widget.
    label->setBuddy(buddy);
    return label;
}

// A frame holding its widgets one above the other, topped up with space at the bottom.
QGroupBox* StackedFrame(const QString& name, const QString& caption,
                        std::initializer_list<QWidget*> widgets, QWidget* parent) {
    QGroupBox* frame = MakeFrame(name, caption, parent);
    auto* layout = new QVBoxLayout(frame);
    for (QWidget* widget : widgets) {
        // Each widget is created with the central widget as its parent and moved into the frame
        // here, so the frame owns it and deletes it.
        widget->setParent(frame);
        layout->addWidget(widget);
    }
    // The stretch pushes a shorter stack of widgets to the top of its frame when the frames in a
    // row differ in height.
    layout->addStretch();
    return frame;
}

QAction* MakeAction(const QString& name, const QString& text, QMenu* menu) {
    // Entries appear in the order of the calls, so the order of the calls in buildMenus is the
    // order of each menu.
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    return action;
}

}  // namespace

void FormMain::buildControls() {
    // The lists and buttons are first created with this widget as their parent, and the frame
    // helpers then move them into their frames.
    auto* central = new QWidget(this);
    central->setObjectName("FormMainClient");
    auto* rows = new QVBoxLayout(central);

    // Top row: the two lists.
    ListProjects = MakeList("ListProjects", central);
    ListParses = MakeList("ListParses", central);
    auto* top = new QHBoxLayout;
    // The list pointers are copied into the tuples here, so this loop has to come after both
    // MakeList assignments above.
    for (auto [frameName, caption, list] :
         {std::tuple{"FrameProjects", "Projects", ListProjects},
          std::tuple{"FrameParses", "Project Parses", ListParses}}) {
        QGroupBox* frame = MakeFrame(frameName, caption, central);
        auto* layout = new QVBoxLayout(frame);
        list->setParent(frame);
        layout->addWidget(list);
        top->addWidget(frame);
    }
    rows->addLayout(top);

    // Middle row: the four command frames.
    CommandExtractProjectData =
        MakeButton("CommandExtractProjectData", "Extract Data",
                   "Extract the database data for the selected project", central);
    // The buttons are created before their frames; the StackedFrame calls below reparent them and
    // set their top-to-bottom order.
    CommandDocumentProject = MakeButton(
        "CommandDocumentProject", "Create Documentation",
        "Creates documentation for the selected parse of the specified project", central);
    CommandViewLogs = MakeButton("CommandViewLogs", "View Logs", QString(), central);
    CommandEditProject = MakeButton("CommandEditProject", "Edit Project Settings",
                                    "Edit the selected project", central);
    CommandConnections =
        MakeButton("CommandConnections", "Edit Connections", "Edit Database Connections", central);
    CheckExtraDebugging = new QCheckBox("Enhanced Logging", central);
    CheckExtraDebugging->setObjectName("CheckExtraDebugging");
    CheckExtraDebugging->setToolTip(
        "If checked then additional information is recorded in the log file");
    const QString viewTip = "View the documentation for the selected project";
    CommandViewOutputFolder =
        MakeButton("CommandViewOutputFolder", "Open Output Folder", viewTip, central);
    CommandViewOutputHTML = MakeButton("CommandViewOutputHTML", "HTML Output", viewTip, central);
    CommandViewOutputHTMLHelp =
        MakeButton("CommandViewOutputHTMLHelp", "HTML Help Output", viewTip, central);
    CommandQuit = MakeButton("CommandQuit", "Exit", "Leave the Quorvane", central);

    auto* middle = new QHBoxLayout;
    // The four frames sit left to right in this order: Job Manager, Settings, View Output,
    // Options.
    middle->addWidget(StackedFrame(
        "FrameJobManager", "Job Manager",
        {CommandExtractProjectData, CommandDocumentProject, CommandViewLogs}, central));
    middle->addWidget(StackedFrame("FrameSettings", "Settings",
                                   {CommandEditProject, CommandConnections, CheckExtraDebugging},
                                   central));
    middle->addWidget(StackedFrame(
        "FrameViewOutput", "View Output",
        {CommandViewOutputFolder, CommandViewOutputHTML, CommandViewOutputHTMLHelp}, central));
    middle->addWidget(StackedFrame("FrameOptions", "Options", {CommandQuit}, central));
    rows->addLayout(middle);

    // Bottom: the status displays.
    QGroupBox* status = MakeFrame("FrameStatus", "Status", central);
    TextStatus = MakeStatusLine("TextStatus", status);
    TextStatus->setMinimumWidth(kStatusBoxWidth);
    TextCurrentItem = MakeStatusLine("TextCurrentItem", status);
    ProgressBar = new QProgressBar(status);
    ProgressBar->setObjectName("ProgressBar");
    ProgressBar->setTextVisible(false);
    // At this point the range comes from progressMaximum_ as it stands, cut to a whole number.
    // Later updates go through showProgress, which rounds the maximum up.
    ProgressBar->setRange(0, static_cast<int>(progressMaximum_));
    ProgressBar->setValue(0);
    TextErrors = new QPlainTextEdit(status);
    TextErrors->setObjectName("TextErrors");
    TextErrors->setReadOnly(true);
    // The errors box keeps its scroll bar visible even while empty, so its layout doesn't shift
    // when the first error arrives.
    TextErrors->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextErrors->setFixedHeight(kErrorsHeight);

    auto* grid = new QGridLayout(status);
    int row = 0;
    // Each row puts a right-aligned label in column 0 and its display in column 1, top to bottom:
    // activity, item, progress, errors.
    for (auto [labelName, caption, widget] :
         {std::tuple<const char*, const char*, QWidget*>{"LabelActivity", "Activity:", TextStatus},
          {"LabelItem", "Item:", TextCurrentItem},
          {"LabelProgress", "Progress:", ProgressBar},
          {"LabelErrors", "Errors:", TextErrors}}) {
        // The errors box is several lines tall, so its label lines up with the box's first line
        // rather than its middle.
        const Qt::Alignment along = widget == TextErrors ? Qt::AlignTop : Qt::AlignVCenter;
        grid->addWidget(MakeLabel(labelName, caption, widget, status), row, 0,
                        Qt::AlignRight | along);
        grid->addWidget(widget, row, 1);
        ++row;
    }
    rows->addWidget(status);

    // The main window takes ownership of the central widget and, through it, of every control
    // built above.
    setCentralWidget(central);
}

void FormMain::buildMenus() {
    MenuFile = menuBar()->addMenu("&File");
    MenuFile->setObjectName("MenuFile");
    AddNewProject = MakeAction("AddNewProject", "Add &New Project", MenuFile);
    DeleteProject = MakeAction("DeleteProject", "&Delete Selected Project", MenuFile);
    DeleteParse = MakeAction("DeleteParse", "Delete Selected Parse of Project", MenuFile);
    MenuFile->addSeparator();
    FileExit = MakeAction("FileExit", "E&xit", MenuFile);

    // Check for Updates is an entry placed straight on the menu bar, not a menu, so
    // setCommandsEnabled lists this action by itself.
    CheckForUpdates = menuBar()->addAction("Check for &Updates");
    CheckForUpdates->setObjectName("CheckForUpdates");

    MenuTools = menuBar()->addMenu("&Tools");
    MenuTools->setObjectName("MenuTools");
    // These are Tools menu entries; while busy, setCommandsEnabled disables the whole Tools menu
    // rather than each entry.
    PurgeData = MakeAction("PurgeData", "Purge &Data From DataStore", MenuTools);
    PurgeAll = MakeAction("PurgeAll", "Purge &Everything From DataStore", MenuTools);
    MenuTools->addSeparator();
    CompareParses = MakeAction("CompareParses", "&Compare Parses...", MenuTools);

    MenuHelp = menuBar()->addMenu("&Help");
    MenuHelp->setObjectName("MenuHelp");
    HelpDocumentation = MakeAction("HelpDocumentation", "&Documentation", MenuHelp);
    HelpWebsite = MakeAction("HelpWebsite", "Product &Website", MenuHelp);
    HelpDocumentingSoftware =
        MakeAction("HelpDocumentingSoftware", "Help With Documenting Software", MenuHelp);
    MenuHelp->addSeparator();
    HelpAbout = MakeAction("HelpAbout", "&About", MenuHelp);
}

void FormMain::connectControls() {
    // itemSelectionChanged also fires when code changes the selection, such as the setCurrentRow
    // call after an extraction. For that reason GetParsesInProject blocks the parse list's signals
    // while it refills the list.
    connect(ListProjects, &QListWidget::itemSelectionChanged, this, &FormMain::ListProjects_Click);
    connect(ListParses, &QListWidget::itemSelectionChanged, this, &FormMain::ListParses_Click);
    // Events sent to the project list pass first through this window's eventFilter, which can act
    // on them or stop them.
    ListProjects->installEventFilter(this);
    // clicked fires only on a user click or keyboard toggle, not when setChecked is called in
    // code.
    connect(CheckExtraDebugging, &QCheckBox::clicked, this, &FormMain::CheckExtraDebugging_Click);

    // The widget pointers are read when this table is built, so connectControls has to run after
    // buildControls and buildMenus have set them.
    const std::pair<QPushButton*, void (FormMain::*)()> buttons[] = {
        {CommandExtractProjectData, &FormMain::CommandExtractProjectData_Click},
        {CommandDocumentProject, &FormMain::CommandDocumentProject_Click},
        {CommandViewLogs, &FormMain::CommandViewLogs_Click},
        {CommandEditProject, &FormMain::CommandEditProject_Click},
        {CommandConnections, &FormMain::CommandConnections_Click},
        {CommandViewOutputFolder, &FormMain::CommandViewOutputFolder_Click},
        {CommandViewOutputHTML, &FormMain::CommandViewOutputHTML_Click},
        {CommandViewOutputHTMLHelp, &FormMain::CommandViewOutputHTMLHelp_Click},
        {CommandQuit, &FormMain::CommandQuit_Click},
    };
    for (const auto& [button, slot] : buttons) connect(button, &QPushButton::clicked, this, slot);

    const std::pair<QAction*, void (FormMain::*)()> actions[] = {
        {AddNewProject, &FormMain::AddNewProject_Click},
        {DeleteProject, &FormMain::DeleteProject_Click},
        {DeleteParse, &FormMain::DeleteParse_Click},
        {FileExit, &FormMain::FileExit_Click},
        {CheckForUpdates, &FormMain::CheckForUpdates_Click},
        {PurgeData, &FormMain::PurgeData_Click},
        {PurgeAll, &FormMain::PurgeAll_Click},
        {CompareParses, &FormMain::CompareParses_Click},
        {HelpDocumentation, &FormMain::HelpDocumentation_Click},
        {HelpWebsite, &FormMain::HelpWebsite_Click},
        {HelpDocumentingSoftware, &FormMain::HelpDocumentingSoftware_Click},
        {HelpAbout, &FormMain::HelpAbout_Click},
    };
    // Menu entries use triggered, which fires on a mouse click, a keyboard shortcut or a mnemonic
    // key.
    for (const auto& [action, slot] : actions) connect(action, &QAction::triggered, this, slot);
}

}  // namespace quorvane
