// The display and flag operations of the document: table size, read-only flag, the view settings
// the document is shown with (grid, headers, groups, frozen rows and columns, black and white),
// the window-options key, step direction, background picture, the colours of group and header
// areas and the view-saving flag. Changes refresh the views, record themselves in the current undo
// step and release the inactive recorders (changeDisplaySetting).
#include "component/document/TabraContext.h"
#include "component/drawing/DrawingChangeSteps.h"
#include "core/String.h"
#include "model/undo/ChangeKinds.h"
#include "model/undo/IChangeLog.h"

namespace tabra {

void TabraContext::changeDisplaySetting(int32_t undoKind, const std::function<void()>& write)
{
    refreshViewsFromRow(kNoRow);
    if (const core::ComPtr<IChangeLog> recorder = recordingUndo(*this))
        recorder->recordObjectChange(static_cast<uint32_t>(undoKind), nullptr);
    write();
    releaseInactiveRecorders();
}

// The document keeps the one record; a host view with settings of its own would be asked first.
ViewSettings TabraContext::readViewSettings()
{
    ViewSettings settings;
    getViewSettings(settings);
    return settings;
}

void TabraContext::writeViewSettings(const ViewSettings& settings) { setViewSettings(settings); }

int32_t TabraContext::getTableWidth() { return static_cast<int32_t>(getTableSize().first); }

int32_t TabraContext::getTableHeight() { return getUsedRowCount(); }

bool TabraContext::getReadOnlyOperation() { return TabraInt::getReadOnly(); }

void TabraContext::setReadOnlyOperation(bool on) { TabraInt::setReadOnly(on); }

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

void TabraContext::setFixedLines(bool rows, int32_t count, const int32_t* columnRow)
{
    recordChangeKind(kMarkChanged);
    ViewSettings settings = readViewSettings();
    (rows ? settings.fixedRow : settings.fixedColumn) = count;
    if (columnRow) settings.fixedColumnRow = *columnRow;
    if (count == 0) clearFixationPoints(settings, rows);
    writeViewSettings(settings);
    releaseInactiveRecorders();
}

bool TabraContext::getBlackAndWhiteView() { return readViewSettings().blackAndWhite; }

bool TabraContext::getBlackAndWhiteViewAlias() { return getBlackAndWhiteView(); }

bool TabraContext::getShowGrid() { return readViewSettings().showGrid; }

bool TabraContext::getShowHeaders() { return readViewSettings().showHeaders; }

bool TabraContext::getShowGroups() { return readViewSettings().showGroups; }

int32_t TabraContext::getFixedTop() { return readViewSettings().fixedRow; }

int32_t TabraContext::getFixedLeft() { return readViewSettings().fixedColumn; }

void TabraContext::setViewFlags(std::initializer_list<bool ViewSettings::*> flags, bool on)
{
    recordChangeKind(kMarkChanged);
    ViewSettings settings = readViewSettings();
    for (bool ViewSettings::*flag : flags) settings.*flag = on;
    writeViewSettings(settings);
    releaseInactiveRecorders();
}

void TabraContext::setBlackAndWhiteView(bool on) { setViewFlags({&ViewSettings::blackAndWhite}, on); }

void TabraContext::setBlackAndWhiteViewAlias(bool on) { setBlackAndWhiteView(on); }

void TabraContext::setShowGrid(bool on) { setViewFlags({&ViewSettings::showGrid}, on); }

void TabraContext::setShowHeaders(bool on) { setViewFlags({&ViewSettings::showHeaders}, on); }

// Both flags of the groups are written; the first is read.
void TabraContext::setShowGroups(bool on) { setViewFlags({&ViewSettings::showGroups, &ViewSettings::showGroupsText}, on); }

void TabraContext::setFixedTop(int32_t rows) { setFixedLines(true, rows, nullptr); }

void TabraContext::setFixedLeftAndOffset(int32_t columns, int32_t offset) { setFixedLines(false, columns, &offset); }

// ---- Keys, step direction, background -------------------------------------------------------------------

void TabraContext::getWindowOptionsKey(std::u16string& out) { out = TabraInt::getWindowOptionsKey(); }

void TabraContext::setWindowOptionsKey(std::u16string_view key)
{
    if (core::equals_nocase(key, TabraInt::getWindowOptionsKey())) return;
    recordChangeKind(kMarkChanged);
    TabraInt::setWindowOptionsKey(key);
}

int32_t TabraContext::getStepDirectionOperation() { return static_cast<int32_t>(TabraInt::getStepDirection()); }

void TabraContext::setStepDirection(int32_t direction)
{
    changeDisplaySetting(kChangeDocumentFlags, [&] { TabraInt::setStepDirection(static_cast<uint32_t>(direction)); });
}

void TabraContext::getBackgroundPicture(core::Y4Picture& out) { out = TabraInt::getBackgroundPicture(); }

// The model's setter marks the document changed.
void TabraContext::setBackgroundPictureOperation(const core::Y4Picture& picture)
{
    changeDisplaySetting(kChangeBackgroundPicture, [&] { TabraInt::setBackgroundPicture(picture); });
}

bool TabraContext::getFixedBackgroundOperation() { return TabraInt::getFixedBackground(); }

void TabraContext::setFixedBackgroundOperation(bool on)
{
    changeDisplaySetting(kChangeDocumentFlags, [&] { TabraInt::setFixedBackground(on); });
}

// ---- Colours of group and header areas ------------------------------------------------------------------

void TabraContext::getGroupBackColor(core::Color& out) { out = getGroupsBackColor(); }

void TabraContext::getGroupTextColor(core::Color& out) { out = getGroupsColor(); }

void TabraContext::getHeaderBackColor(core::Color& out) { out = getHeadersBackColor(); }

void TabraContext::getHeaderTextColor(core::Color& out) { out = getHeadersColor(); }

void TabraContext::setGroupBackColor(const core::Color& color)
{
    changeDisplaySetting(kChangeGroupHeaderColors, [&] { setGroupsBackColorValue(color); });
}

void TabraContext::setGroupTextColor(const core::Color& color)
{
    changeDisplaySetting(kChangeGroupHeaderColors, [&] { setGroupsColorValue(color); });
}

void TabraContext::setHeaderBackColor(const core::Color& color)
{
    changeDisplaySetting(kChangeGroupHeaderColors, [&] { setHeadersBackColorValue(color); });
}

void TabraContext::setHeaderTextColor(const core::Color& color)
{
    changeDisplaySetting(kChangeGroupHeaderColors, [&] { setHeadersColorValue(color); });
}

bool TabraContext::getSaveViewProperties() { return getSaveViewSettings(); }

void TabraContext::setSaveViewProperties(bool on)
{
    changeDisplaySetting(kChangeSaveViewSettings, [&] { setSaveViewSettings(on); });
}

}  // namespace tabra
