// The display and flag operations of the document: table size, read-only flag, the view settings
// the document is shown with (grid, headers, groups, frozen rows and columns, black and white),
// the window-options key, step direction, background picture, the colours of group and header
// areas and the view-saving flag. Changes refresh the views, record themselves in the current undo
// step and release the inactive recorders (changeDisplaySetting).
#include "component/document/DocumentScriptObject.h"
#include "component/drawing/DrawingChangeSteps.h"
#include "core/Narrow.h"
#include "core/String.h"
#include "model/undo/ChangeKinds.h"
#include "model/undo/IChangeLog.h"

namespace tabra {

void DocumentScriptObject::changeDisplaySetting(int32_t undoKind, const std::function<void()>& write)
{
    model().refreshViewsFromRow(kNoRow);
    if (const core::ComPtr<IChangeLog> recorder = recordingUndo(model()))
        recorder->recordObjectChange(static_cast<uint32_t>(undoKind), nullptr);
    write();
    model().releaseInactiveRecorders();
}

// The document keeps the one record; a host view with settings of its own would be asked first.
ViewSettings DocumentScriptObject::readViewSettings()
{
    ViewSettings settings;
    model().getViewSettings(settings);
    return settings;
}

void DocumentScriptObject::writeViewSettings(const ViewSettings& settings) { model().setViewSettings(settings); }

int32_t DocumentScriptObject::getTableWidth() { return core::narrow<int32_t>(model().getTableSize().first); }

int32_t DocumentScriptObject::getTableHeight() { return model().getUsedRowCount(); }

bool DocumentScriptObject::getReadOnly() { return model().getReadOnly(); }

void DocumentScriptObject::setReadOnly(bool on) { model().setReadOnly(on); }

// ---- View settings ---------------------------------------------------------------------------------------

namespace {

// A zero count of frozen lines clears the fixation points of its side, and of the other side too
// when that is not frozen either.
void clearFixationPoints(ViewSettings& settings, bool rows)
{
    const bool clearRows = rows ? settings.fixedRow == 0 : settings.fixedRow == 0 && settings.fixedColumn == 0;
    const bool clearColumns = rows ? settings.fixedColumn == 0 && settings.fixedRow == 0 : settings.fixedColumn == 0;
    if (clearRows) settings.fixationPointRow = settings.topFixationPointRow = settings.screenBeginPointRow = 0;
    if (clearColumns) settings.fixationPointColumn = settings.topFixationPointColumn = settings.screenBeginPointColumn = 0;
}

}  // namespace

void DocumentScriptObject::setFixedLines(bool rows, int32_t count, const int32_t* columnRow)
{
    model().recordChangeKind(kMarkChanged);
    ViewSettings settings = readViewSettings();
    (rows ? settings.fixedRow : settings.fixedColumn) = count;
    if (columnRow) settings.fixedColumnRow = *columnRow;
    if (count == 0) clearFixationPoints(settings, rows);
    writeViewSettings(settings);
    model().releaseInactiveRecorders();
}

bool DocumentScriptObject::getBlackAndWhiteView() { return readViewSettings().blackAndWhite; }

bool DocumentScriptObject::getBlackAndWhiteViewAlias() { return getBlackAndWhiteView(); }

bool DocumentScriptObject::getShowGrid() { return readViewSettings().showGrid; }

bool DocumentScriptObject::getShowHeaders() { return readViewSettings().showHeaders; }

bool DocumentScriptObject::getShowGroups() { return readViewSettings().showGroups; }

int32_t DocumentScriptObject::getFixedTop() { return readViewSettings().fixedRow; }

int32_t DocumentScriptObject::getFixedLeft() { return readViewSettings().fixedColumn; }

void DocumentScriptObject::setViewFlags(std::initializer_list<bool ViewSettings::*> flags, bool on)
{
    model().recordChangeKind(kMarkChanged);
    ViewSettings settings = readViewSettings();
    for (bool ViewSettings::*flag : flags) settings.*flag = on;
    writeViewSettings(settings);
    model().releaseInactiveRecorders();
}

void DocumentScriptObject::setBlackAndWhiteView(bool on) { setViewFlags({&ViewSettings::blackAndWhite}, on); }

void DocumentScriptObject::setBlackAndWhiteViewAlias(bool on) { setBlackAndWhiteView(on); }

void DocumentScriptObject::setShowGrid(bool on) { setViewFlags({&ViewSettings::showGrid}, on); }

void DocumentScriptObject::setShowHeaders(bool on) { setViewFlags({&ViewSettings::showHeaders}, on); }

// Both flags of the groups are written; the first is read.
void DocumentScriptObject::setShowGroups(bool on) { setViewFlags({&ViewSettings::showGroups, &ViewSettings::showGroupsText}, on); }

void DocumentScriptObject::setFixedTop(int32_t rows) { setFixedLines(true, rows, nullptr); }

void DocumentScriptObject::setFixedLeftAndOffset(int32_t columns, int32_t offset) { setFixedLines(false, columns, &offset); }

// ---- Keys, step direction, background -------------------------------------------------------------------

void DocumentScriptObject::getWindowOptionsKey(std::u16string& out) { out = model().getWindowOptionsKey(); }

void DocumentScriptObject::setWindowOptionsKey(std::u16string_view key)
{
    if (core::equals_nocase(key, model().getWindowOptionsKey())) return;
    model().recordChangeKind(kMarkChanged);
    model().setWindowOptionsKey(key);
}

int32_t DocumentScriptObject::getStepDirection() { return static_cast<int32_t>(model().getStepDirection()); }

void DocumentScriptObject::setStepDirection(int32_t direction)
{
    changeDisplaySetting(kChangeDocumentFlags, [&] { model().setStepDirection(static_cast<uint32_t>(direction)); });
}

void DocumentScriptObject::getBackgroundPicture(core::Y4Picture& out) { out = model().getBackgroundPicture(); }

// The model's setter marks the document changed.
void DocumentScriptObject::setBackgroundPicture(const core::Y4Picture& picture)
{
    changeDisplaySetting(kChangeBackgroundPicture, [&] { model().setBackgroundPicture(picture); });
}

bool DocumentScriptObject::getFixedBackground() { return model().getFixedBackground(); }

void DocumentScriptObject::setFixedBackground(bool on)
{
    changeDisplaySetting(kChangeDocumentFlags, [&] { model().setFixedBackground(on); });
}

// ---- Colours of group and header areas ------------------------------------------------------------------

void DocumentScriptObject::getGroupBackColor(core::Color& out) { out = model().getGroupsBackColor(); }

void DocumentScriptObject::getGroupTextColor(core::Color& out) { out = model().getGroupsColor(); }

void DocumentScriptObject::getHeaderBackColor(core::Color& out) { out = model().getHeadersBackColor(); }

void DocumentScriptObject::getHeaderTextColor(core::Color& out) { out = model().getHeadersColor(); }

void DocumentScriptObject::setGroupBackColor(const core::Color& color)
{
    changeDisplaySetting(kChangeGroupHeaderColors, [&] { model().setGroupsBackColorValue(color); });
}

void DocumentScriptObject::setGroupTextColor(const core::Color& color)
{
    changeDisplaySetting(kChangeGroupHeaderColors, [&] { model().setGroupsColorValue(color); });
}

void DocumentScriptObject::setHeaderBackColor(const core::Color& color)
{
    changeDisplaySetting(kChangeGroupHeaderColors, [&] { model().setHeadersBackColorValue(color); });
}

void DocumentScriptObject::setHeaderTextColor(const core::Color& color)
{
    changeDisplaySetting(kChangeGroupHeaderColors, [&] { model().setHeadersColorValue(color); });
}

bool DocumentScriptObject::getSaveViewProperties() { return model().getSaveViewSettings(); }

void DocumentScriptObject::setSaveViewProperties(bool on)
{
    changeDisplaySetting(kChangeSaveViewSettings, [&] { model().setSaveViewSettings(on); });
}

}  // namespace tabra
