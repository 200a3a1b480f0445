/*
 * Holds the editable state of one expense and turns the user's typing and picking into consistent
 * field values. editExpense() loads a record, or starts a new one, and fills the fields from it.
 * After that, date, category and project choices are written straight into m_selected, while the
 * description, amounts, mileage and later toggle changes stay in members until the save reads
 * them. Views follow the state through changed(), and the attachment list is requested through
 * formEvent(). Opening a picker or choosing from it needs m_canEdit and a loaded record.
 */
#include "ExpenseForm.h"

#include "ExpenseMath.h"
#include "ExpenseRecords.h"
#include "core/Mobile_LoggingAlert.h"
#include "core/VornixMobileApp.h"
#include "periods/Clock.h"
#include "periods/DisplayFormat.h"

#include <algorithm>
#include <QPointer>
#include <QTimer>

// One model serves both pickers, so it is given the field names of categories and projects alike;
// openList() swaps the records in it.
ExpenseForm::ExpenseForm(VornixMobileApp& app, QObject* parent)
    : QObject(parent)
    , m_app(app)
    , m_choices(new ElementListModel({ QStringLiteral("serviceId"), QStringLiteral("serviceName"), QStringLiteral("projectId"),
                                         QStringLiteral("projectName") },
          this))
{
}

void ExpenseForm::setCanEdit(bool v)
{
    if (m_canEdit == v)
        return;
    m_canEdit = v;
    emit changed();
}

// The category and project lists and the mileage service name must be set before this call,
// because the displayed names are resolved here, once, and not again when those lists change.
void ExpenseForm::editExpense(const QString& type, const QVariantList& data)
{
    m_highlighted = false;
    m_state = StateDefault;
    const XmlRecord given = data.value(0).value<XmlRecord>();
    // This choice also fixes how data is read. An existing expense has its record at 0 and the
    // billable and reimbursable settings at 1 and 2. Otherwise the mileage flag is at 1 and the
    // two settings move to 2 and 3. A null record is treated as a new expense even when the type
    // says "editExpense".
    const bool existing = type == QLatin1String("editExpense") && !given.isNull();
    if (existing) {
        m_selected = given;
        m_hasAttachment = given.childText(QStringLiteral("hasAttachments")) == QLatin1String("yes");
        m_categoryName = ExpenseRecords::lookup(m_categories, QStringLiteral("serviceId"), given.childText(QStringLiteral("serviceId")))
                             .childText(QStringLiteral("serviceName"));
        m_projectName = ExpenseRecords::lookup(m_projects, QStringLiteral("projectId"), given.childText(QStringLiteral("projectId")))
                            .childText(QStringLiteral("projectName"));
        m_isBillable = given.childText(QStringLiteral("isBillable")) == QLatin1String("yes");
        m_billableOptions = data.value(1).toString().toLower() == QLatin1String("both");
        m_isReimbursable = given.childText(QStringLiteral("isReimbursable")) == QLatin1String("yes");
        m_reimbursableOptions = data.value(2).toString().toLower() == QLatin1String("both");
    } else {
        m_selected = ExpenseRecords::newExpense(data.value(1).toBool());
        m_categoryName.clear();
        m_projectName.clear();
        m_hasAttachment = false;
        // A setting that names no choice keeps the toggle where it was.
        const QString billable = data.value(2).toString();
        // "both" turns the toggle on and also sets m_billableOptions; "yes" turns it on with the
        // options off; "no" turns it off. The default goes into the record as well as the member,
        // so the two agree from the start.
        if (billable == QLatin1String("yes") || billable == QLatin1String("both")) {
            m_isBillable = true;
            m_selected.setChildText(QStringLiteral("isBillable"), QStringLiteral("yes"));
        } else if (!billable.isEmpty()) {
            m_isBillable = false;
            m_selected.setChildText(QStringLiteral("isBillable"), QStringLiteral("no"));
        }
        m_billableOptions = billable == QLatin1String("both");
        const QString reimbursable = data.value(3).toString();
        if (reimbursable == QLatin1String("Yes") || reimbursable == QLatin1String("Both")) {
            m_isReimbursable = true;
            m_selected.setChildText(QStringLiteral("isReimbursable"), QStringLiteral("yes"));
        } else if (!reimbursable.isEmpty()) {
            m_isReimbursable = false;
            m_selected.setChildText(QStringLiteral("isReimbursable"), QStringLiteral("no"));
        }
        m_reimbursableOptions = reimbursable == QLatin1String("Both");
    }
    // Both branches have filled m_selected by now, so the remaining fields are derived from it in
    // the same way for new and existing expenses.
    m_displayDate = m_selected.childText(QStringLiteral("date"));
    m_description = m_selected.childText(QStringLiteral("title"));
    m_canAddMileage = m_selected.childText(QStringLiteral("isMileage")) == QLatin1String("yes");
    std::tie(m_amount, m_decimalAmount) = ExpenseMath::split(m_selected.childText(QStringLiteral("amount")));
    if (m_canAddMileage) {
        // A mileage expense shows the fixed mileage service, replacing whatever name was looked up
        // above.
        m_categoryName = m_mileageService;
        std::tie(m_mileage, m_decimalMileage) = ExpenseMath::split(m_selected.childText(QStringLiteral("mileage")));
    }
    emit changed();
}

void ExpenseForm::setFormState(const QString& state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit changed();
}

// Works on the member itself and emits only on a real change, so a view that writes back the value
// it was just given causes no further signal.
void ExpenseForm::assignText(QString& member, const QString& v)
{
    if (member == v)
        return;
    member = v;
    emit changed();
}

void ExpenseForm::setDescription(const QString& v) { assignText(m_description, v); }
// Returns false and leaves both outputs untouched when there is no dot. Callers pass the current
// fraction in, which is how it survives "12.": with "75" stored, "12." gives 12 and 75, while
// "12.5" gives 12 and 5. A leading dot, as in ".5", gives an empty whole part.
bool ExpenseForm::splitAtDot(const QString& typed, QString& whole, QString& fraction)
{
    const qsizetype dot = typed.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    whole = typed.left(dot);
    // "12." keeps the fraction typed before; "12.50" brings its own.
    const QString rest = typed.mid(dot + 1);
    if (!rest.isEmpty())
        fraction = rest;
    return true;
}

void ExpenseForm::setAmount(const QString& v)
{
    QString whole;
    QString fraction = m_decimalAmount;
    if (!splitAtDot(v, whole, fraction)) {
        assignText(m_amount, v);
        return;
    }
    m_amount = whole;
    m_decimalAmount = fraction;
    // Always told: the field still shows the "." it was given.
    emit changed();
    emit fractionFocusRequested(QStringLiteral("amount"));
}
void ExpenseForm::setDecimalAmount(const QString& v) { assignText(m_decimalAmount, v); }

void ExpenseForm::setMileage(const QString& v)
{
    QString whole;
    QString fraction = m_decimalMileage;
    const bool dot = splitAtDot(v, whole, fraction);
    // Text with a dot goes on even if the whole part is unchanged, since the fraction may differ
    // and the focus has to move to it.
    if (!dot && m_mileage == v)
        return;
    m_mileage = dot ? whole : v;
    m_decimalMileage = fraction;
    recomputeAmount();
    emit changed();
    if (dot)
        emit fractionFocusRequested(QStringLiteral("mileage"));
}

void ExpenseForm::setDecimalMileage(const QString& v)
{
    if (m_decimalMileage == v)
        return;
    m_decimalMileage = v;
    recomputeAmount();
    emit changed();
}

// Emits nothing itself; the mileage setters emit once after it, when mileage and amount already
// match. For other expenses it must do nothing, or it would overwrite an amount typed by hand.
void ExpenseForm::recomputeAmount()
{
    if (!m_canAddMileage)
        return;
    std::tie(m_amount, m_decimalAmount) = ExpenseMath::milesToAmount(m_mileage, m_decimalMileage, m_mileageAmount);
}

void ExpenseForm::setIsBillable(bool v)
{
    if (m_isBillable == v)
        return;
    m_isBillable = v;
    emit changed();
}

void ExpenseForm::setIsReimbursable(bool v)
{
    if (m_isReimbursable == v)
        return;
    m_isReimbursable = v;
    emit changed();
}

void ExpenseForm::setHasAttachment(bool v)
{
    if (m_hasAttachment == v)
        return;
    m_hasAttachment = v;
    emit changed();
}

void ExpenseForm::setAttachmentHighlighted(bool v)
{
    if (m_highlighted == v)
        return;
    m_highlighted = v;
    emit changed();
}

void ExpenseForm::openDate()
{
    if (!m_canEdit || m_selected.isNull())
        return;
    m_state = StateShowDate;
    const QStringList p = m_selected.childText(QStringLiteral("date")).split(QLatin1Char('-'));
    // An empty date splits into one part, and non-numeric parts become 0, which makes the QDate
    // invalid; both cases fall back to today.
    const QDate recorded = p.size() == 3 ? QDate(p[0].toInt(), p[1].toInt(), p[2].toInt()) : QDate();
    if (recorded.isValid()) {
        m_wheelDate = recorded;
    } else {
        const QDate today = Clock::instance().today();
        m_wheelDate = today;
        // Today has to be stored here: setWheelDate() ignores the day the wheel already shows, so
        // accepting it without a turn would otherwise leave the record undated.
        m_selected.setChildText(QStringLiteral("date"), today.toString(QStringLiteral("yyyy-MM-dd")));
        m_selected.setChildText(QStringLiteral("dateFormat"), today.toString(QStringLiteral("MM/dd/yyyy")));
        m_displayDate = m_selected.childText(QStringLiteral("date"));
    }
    emit changed();
    doMoveAction(false);
}

QString ExpenseForm::shownDate() const { return DisplayFormat::dateText(m_displayDate); }

// An impossible year or month, such as month 13, counts as 31 days, so clampedDay() always has a
// valid upper bound.
int ExpenseForm::daysInMonth(int year, int month)
{
    const QDate first(year, month, 1);
    return first.isValid() ? first.daysInMonth() : 31;
}

// For example, day 31 in February 2023 becomes 28, and in February 2024 it becomes 29.
int ExpenseForm::clampedDay(int year, int month, int day) { return std::clamp(day, 1, daysInMonth(year, month)); }

// A day the month lacks, such as 30 February, is ignored rather than adjusted; clampedDay() gives
// a day that fits.
void ExpenseForm::setWheelDate(int year, int month, int day)
{
    const QDate d(year, month, day);
    // Only a turn of the wheel writes: opening it on a day must not change the record.
    if (!d.isValid() || d == m_wheelDate || m_selected.isNull() || !m_canEdit)
        return;
    m_wheelDate = d;
    const QString text = d.toString(QStringLiteral("yyyy-MM-dd"));
    m_selected.setChildText(QStringLiteral("date"), text);
    m_selected.setChildText(QStringLiteral("dateFormat"), text);
    m_displayDate = text;
    emit changed();
}

void ExpenseForm::openList(bool categories)
{
    // The category of a mileage expense is fixed, so only its project can be picked.
    if (!m_canEdit || m_selected.isNull() || (categories && m_canAddMileage))
        return;
    m_state = StateShowList;
    // Must be set before applyChoice() runs below, which uses it to decide which pair of fields to
    // write.
    m_editCategory = categories;
    const XmlRecordList& entries = categories ? m_categories : m_projects;
    const QString idName = categories ? QStringLiteral("serviceId") : QStringLiteral("projectId");
    m_choices->setRecords(entries);
    m_choiceRow = -1;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].childText(idName) == m_selected.childText(idName)) {
            m_choiceRow = i;
            break;
        }
    }
    // With no matching id the first entry is not just highlighted but written to the record, so
    // merely opening the list can set a choice. An empty list leaves the row at -1 and the record
    // as it was.
    if (m_choiceRow < 0 && !entries.isEmpty()) {
        m_choiceRow = 0;
        applyChoice(entries.first());
    }
    emit changed();
    doMoveAction(false);
}

void ExpenseForm::choose(int row)
{
    const XmlRecord entry = m_choices->recordAt(row);
    // Editing is checked again because setCanEdit() can turn it off while the list is open.
    if (entry.isNull() || !m_canEdit)
        return;
    m_choiceRow = row;
    applyChoice(entry);
    emit changed();
}

// Writes id and name together so the record never pairs one entry's id with another's name. The
// callers emit changed().
void ExpenseForm::applyChoice(const XmlRecord& entry)
{
    if (m_editCategory) {
        m_selected.setChildText(QStringLiteral("serviceId"), entry.childText(QStringLiteral("serviceId")));
        m_selected.setChildText(QStringLiteral("serviceName"), entry.childText(QStringLiteral("serviceName")));
        m_categoryName = entry.childText(QStringLiteral("serviceName"));
    } else {
        m_selected.setChildText(QStringLiteral("projectName"), entry.childText(QStringLiteral("projectName")));
        m_selected.setChildText(QStringLiteral("projectId"), entry.childText(QStringLiteral("projectId")));
        m_projectName = entry.childText(QStringLiteral("projectName"));
    }
}

void ExpenseForm::doAttachmentClick()
{
    const auto open = [this] {
        m_highlighted = true;
        m_state = StateUploadPhoto;
        emit changed();
        doShowAttachments();
        doMoveAction(false);
    };
    if (!m_newExpense) {
        open();
        return;
    }
    // The form stays on its fields until the save is answered: a refusal leaves them as typed.
    m_app.alert()->error(tr("This expense must be saved before you can come back to add an attachment. "
                            "Would you like to save and continue?"),
        tr("Confirmation"), [guard = QPointer<ExpenseForm>(this)] {
            if (guard)
                emit guard->formEvent(QStringLiteral("showAttachmentList"), {});
        });
}

void ExpenseForm::doShowAttachments()
{
    setFormState(StateUploadPhoto);
    emit formEvent(QStringLiteral("showAttachmentList"), {});
}

void ExpenseForm::textFocused()
{
    setFormState(StateDefault);
    // Deferred to the next turn of the event loop, so a slide down requested while the current
    // event is handled runs first and does not undo this one. Passing this as context drops the
    // call if the form is destroyed.
    QTimer::singleShot(0, this, [this] { doMoveAction(true); });
}

void ExpenseForm::toggleFocused()
{
    setFormState(StateDefault);
    doMoveAction(false);
}

void ExpenseForm::doMoveAction(bool up)
{
    if (!m_canEdit || m_slidUp == up)
        return;
    m_slidUp = up;
    emit changed();
    emit slidUpChanged();
}

// Clears the members directly, because setMileage() would recompute the amount of a mileage
// expense on the way. The record, the toggles and the chosen names are left alone.
void ExpenseForm::clearTexts()
{
    m_description.clear();
    m_amount.clear();
    m_decimalAmount.clear();
    m_mileage.clear();
    m_decimalMileage.clear();
    emit changed();
}
