// The controls of the project editor and how they are laid out.

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/editor_controls.h"
#include "gui/form_edit_project.h"

namespace quorvane {

using editors::MakeButton;
using editors::MakeCheck;
using editors::MakeFrame;
using editors::MakeLabel;
using editors::MakeTextBox;

namespace {

// Length given to the project name box.
constexpr int kNameLength = 255;
// Length given to each of the four colour boxes.
constexpr int kColourLength = 50;

// Appends the shared entry hint, so each colour box's tooltip names its colour and then says that
// a name such as red or a hexadecimal value such as #FF0000 is accepted.
QString ColourTip(const QString& what) {
    return what + " (enter a colour name, e.g. red or a hexadecimal value, e.g. #FF0000)";
}

// Installs a vertical layout on frame, holding the widgets top to bottom in the order given; the
// closing stretch takes spare height, so the widgets stay packed at the top when the frame is
// taller.
QVBoxLayout* Stack(QGroupBox* frame, std::initializer_list<QWidget*> widgets) {
    auto* layout = new QVBoxLayout(frame);
    for (QWidget* widget : widgets) layout->addWidget(widget);
    layout->addStretch();
    return layout;
}

}  // namespace

// Builds every control with its object name, tooltip and parent frame, and stores each in its
// member so the behaviour code can reach it. The frames are laid out in two columns above a
// right-aligned button row. connectControls must run after this, since it connects those members.
void FormEditProject::buildControls() {
    QGroupBox* details = MakeFrame("FrameProjectDetails", "Project Details", this);
    TextProjectName = MakeTextBox("TextProjectName", kNameLength, "", details);
    auto* detailsLayout = new QFormLayout(details);
    detailsLayout->addRow(MakeLabel("Project Name:", TextProjectName, details), TextProjectName);

    QGroupBox* databases = MakeFrame("FrameProjectDatabases", "Project Databases", this);
    // The list's tooltip says it holds the databases to document; its rows come from
    // UpdateFormSettings, not from here.
    ListDatabases = editors::MakeList(
        "ListDatabases", "Lists the databases that will be documented in this project", databases);
    CommandAddDatabase = MakeButton("CommandAddDatabase", "Add New",
                                    "Add a new database to this project", databases);
    CommandEditDatabase =
        MakeButton("CommandEditDatabase", "Edit",
                   "Edit the selected database associated with this project", databases);
    CommandDeleteDatabase =
        MakeButton("CommandDeleteDatabase", "Delete",
                   "Delete the database associated with this project", databases);
    // The three buttons stack top to bottom as Add New, Edit, Delete; the stretch keeps them at
    // the top beside the list.
    auto* databaseButtons = new QVBoxLayout;
    for (QPushButton* button : {CommandAddDatabase, CommandEditDatabase, CommandDeleteDatabase}) {
        databaseButtons->addWidget(button);
    }
    databaseButtons->addStretch();
    auto* databasesLayout = new QHBoxLayout(databases);
    databasesLayout->addWidget(ListDatabases);
    databasesLayout->addLayout(databaseButtons);

    QGroupBox* documentation =
        MakeFrame("FrameDocumentationOptions", "Project Documentation Options", this);
    // One tooltip serves both the functions and the stored procedures check boxes.
    const QString routinesTip = "Whether stored procedures and functions should be documented";
    CheckDocumentTables = MakeCheck("CheckDocumentTables", "Document Tables",
                                    "Whether tables should be documented", documentation);
    CheckDocumentViews = MakeCheck("CheckDocumentViews", "Document Views",
                                   "Whether views should be documented", documentation);
    CheckDocumentTriggers = MakeCheck("CheckDocumentTriggers", "Document Triggers",
                                      "Whether triggers should be documented", documentation);
    CheckDocumentFunctions =
        MakeCheck("CheckDocumentFunctions", "Document Functions", routinesTip, documentation);
    CheckDocumentStoredProcedures = MakeCheck(
        "CheckDocumentStoredProcedures", "Document Stored Procedures", routinesTip, documentation);
    CheckDocumentEvents = MakeCheck("CheckDocumentEvents", "Document Events",
                                    "Whether scheduled events should be documented", documentation);
    CheckDocumentDiagrams = MakeCheck(
        "CheckDocumentDiagrams", "Document Diagrams",
        "Whether relationship diagrams should be drawn for tables and databases", documentation);
    // The seven options stack in the order listed, tables first and diagrams last.
    Stack(documentation,
          {CheckDocumentTables, CheckDocumentViews, CheckDocumentTriggers, CheckDocumentFunctions,
           CheckDocumentStoredProcedures, CheckDocumentEvents, CheckDocumentDiagrams});

    QGroupBox* html = MakeFrame("FrameHTMLOptions", "HTML Documentation Options", this);
    // Every colour box shares kColourLength, and each tooltip is built by ColourTip.
    TextHeaderFGColour = MakeTextBox("TextHeaderFGColour", kColourLength,
                                     ColourTip("Foreground colour for HTML report header"), html);
    TextHeaderBGColour = MakeTextBox("TextHeaderBGColour", kColourLength,
                                     ColourTip("Background colour for HTML report header"), html);
    TextBodyFGColour = MakeTextBox("TextBodyFGColour", kColourLength,
                                   ColourTip("Foreground colour for HTML report body"), html);
    TextBodyBGColour = MakeTextBox("TextBodyBGColour", kColourLength,
                                   ColourTip("Background colour for HTML report body"), html);
    TextHeaderHTML = editors::MakeTextArea(
        "TextHeaderHTML", "HTML to optionally add to <HEAD> section of pages", html);
    TextFooterHTML = editors::MakeTextArea("TextFooterHTML",
                                           "HTML to optionally add to the bottom of pages", html);
    for (QPlainTextEdit* area : {TextHeaderHTML, TextFooterHTML}) {
        // Each text area is fixed at four line spacings of its font; with a 15-pixel line spacing
        // that is 60 pixels, and it does not grow with the dialog.
        area->setFixedHeight(area->fontMetrics().lineSpacing() * 4);
    }
    // Labels go in the left column and the boxes in the right, one row per colour or HTML setting.
    auto* htmlLayout = new QFormLayout(html);
    htmlLayout->addRow(MakeLabel("HTML Report Header FG Colour:", TextHeaderFGColour, html),
                       TextHeaderFGColour);
    htmlLayout->addRow(MakeLabel("HTML Report Header BG Colour:", TextHeaderBGColour, html),
                       TextHeaderBGColour);
    htmlLayout->addRow(MakeLabel("HTML Report Body FG Colour:", TextBodyFGColour, html),
                       TextBodyFGColour);
    htmlLayout->addRow(MakeLabel("HTML Report Body BG Colour:", TextBodyBGColour, html),
                       TextBodyBGColour);
    htmlLayout->addRow(MakeLabel("Include this HTML in <HEAD>:", TextHeaderHTML, html),
                       TextHeaderHTML);
    htmlLayout->addRow(MakeLabel("Include Footer HTML:", TextFooterHTML, html), TextFooterHTML);

    QGroupBox* output = MakeFrame("FrameOutputOptions", "Project Output Options", this);
    CheckHTML =
        MakeCheck("CheckHTML", "HTML", "Whether an HTML format report should be created", output);
    CheckHTMLHelp = MakeCheck("CheckHTMLHelp", "HTML Help",
                              "Whether an HTML Help format report should be created", output);
    CheckText =
        MakeCheck("CheckText", "Text", "Whether a text format report should be created", output);
    CheckRTF = MakeCheck("CheckRTF", "RTF (Word compatible)",
                         "Whether a RTF (Word compatible) format report should be created", output);
    CheckColourCodeSource = MakeCheck("CheckColourCodeSource", "Colour Code Transact SQL",
                                      "Whether the Transact code should be colour coded and "
                                      "syntax highlighted in the HTML reports",
                                      output);
    // HTML is always produced.
    CheckHTML->setChecked(true);
    // Disabling keeps the box from being cleared, so editedSettings always reads HTMLOutput as
    // true.
    CheckHTML->setEnabled(false);
    Stack(output, {CheckHTML, CheckHTMLHelp, CheckText, CheckRTF, CheckColourCodeSource});

    // The Update and Cancel buttons belong to the dialog itself, not to a frame.
    CommandEditProject =
        MakeButton("CommandEditProject", "Update", "Update this project's settings", this);
    CommandCancel =
        MakeButton("CommandCancel", "Cancel", "Cancel the changes to this project", this);

    // Details, databases and documentation options fill the left column; HTML and output options
    // fill the right.
    auto* left = new QVBoxLayout;
    left->addWidget(details);
    left->addWidget(databases);
    left->addWidget(documentation);
    auto* right = new QVBoxLayout;
    right->addWidget(html);
    right->addWidget(output);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    // The leading stretch pushes Update and Cancel to the right edge.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandEditProject);
    buttons->addWidget(CommandCancel);
    // Constructing it with this installs it as the dialog's top-level layout, beneath which the
    // columns and the button row are nested.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
}

// Wires each control to its slot; it needs the members set by buildControls, so it must follow
// that call, as the constructor does.
void FormEditProject::connectControls() {
    // itemSelectionChanged fires for mouse and keyboard selection alike, so either one enables
    // Edit.
    connect(ListDatabases, &QListWidget::itemSelectionChanged, this,
            &FormEditProject::ListDatabases_Click);
    connect(CommandAddDatabase, &QPushButton::clicked, this,
            &FormEditProject::CommandAddDatabase_Click);
    connect(CommandEditDatabase, &QPushButton::clicked, this,
            &FormEditProject::CommandEditDatabase_Click);
    connect(CommandDeleteDatabase, &QPushButton::clicked, this,
            &FormEditProject::CommandDeleteDatabase_Click);
    // Update runs the settings check and save; the dialog closes only if they pass.
    connect(CommandEditProject, &QPushButton::clicked, this,
            &FormEditProject::CommandEditProject_Click);
    // Escape rejects the dialog as Cancel does; nothing is written.
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace quorvane
