/*
 * Presents one or two lists of records in turn and pops itself off the view stack with an accept
 * or deny answer. The static helpers pack lists, titles and button labels into a nested
 * QVariantList, which onActivated() unpacks by position, so both sides must keep the same order.
 * Accepting the first list moves on to the second if that has records; declining ends the view at
 * once. All ways out go through close(), which reads the answer from m_accepted.
 */
#include "AlertNotificationPM.h"

#include "core/AppConstants.h"
#include "core/ViewStack.h"
#include "xml/ElementListModel.h"

namespace {
struct Pair {
    XmlRecordList records;
    QString title;
};

// A missing index, a value that is not a list and an empty pair all come back as no records and no
// title, so callers need no checks of their own.
Pair pairAt(const QVariantList& data, int index)
{
    const QVariantList pair = data.value(index).toList();
    if (pair.isEmpty())
        return {};
    return { pair.value(0).value<XmlRecordList>(), pair.value(1).toString() };
}
}

AlertNotificationPM::AlertNotificationPM(QObject* parent)
    : ViewPresenter(parent)
    , m_list(new ElementListModel({ QStringLiteral("message") }, this))
{
}

XmlRecordList AlertNotificationPM::questionList(const QString& message)
{
    XmlRecord notification = XmlRecord::createDocument(QStringLiteral("notification"));
    notification.setChildText(QStringLiteral("message"), message);
    return { notification };
}

QVariantList AlertNotificationPM::viewDataFor(const XmlRecordList& first, const QString& firstTitle, const XmlRecordList& second,
    const QString& secondTitle, const AnswerLabels& labels)
{
    const auto pair = [](const XmlRecordList& records, const QString& title) {
        return records.isEmpty() && title.isEmpty() ? QVariantList() : QVariantList { QVariant::fromValue(records), title };
    };
    // Both pairs keep their place even when empty, because the reader expects the labels at index
    // 2. Wrapping each in QVariant keeps it a nested list.
    QVariantList data { QVariant(pair(first, firstTitle)), QVariant(pair(second, secondTitle)) };
    if (!labels.accept.isEmpty() || !labels.decline.isEmpty())
        data.append(labelData(labels));
    return data;
}

QVariant AlertNotificationPM::labelData(const AnswerLabels& labels)
{
    return QVariantMap { { QStringLiteral("accept"), labels.accept }, { QStringLiteral("decline"), labels.decline },
        { QStringLiteral("destructive"), labels.destructive } };
}

void AlertNotificationPM::onActivated(const std::optional<QVariant>& returned)
{
    // Nothing is pushed above this view; only its first activation matters.
    if (returned.has_value())
        return;
    const QVariantList data = viewData().toList();
    const Pair first = pairAt(data, 0);
    const Pair second = pairAt(data, 1);
    // Without a third element this map is empty, which gives empty label texts and false, and the
    // getters then fall back to their default wording.
    const QVariantMap labels = data.value(2).toMap();
    m_labels = { labels.value(QStringLiteral("accept")).toString(), labels.value(QStringLiteral("decline")).toString(),
        labels.value(QStringLiteral("destructive")).toBool() };
    m_alertList = first.records;
    m_notificationList = second.records;
    if (!m_alertList.isEmpty()) {
        // Set before show(), whose changed() signal also announces this title and the labels.
        m_nextTitle = second.title;
        show(m_alertList, first.title, AppConstants::SHOW_ALERT);
    } else if (!m_notificationList.isEmpty()) {
        show(m_notificationList, second.title, AppConstants::SHOW_NOTIFICATION);
    } else {
        // With nothing to show, the view leaves without a slide and answers deny, since m_accepted
        // is still false.
        close(ViewStack::NoTransition);
    }
}

void AlertNotificationPM::doAccept()
{
    if (m_closed)
        return;
    m_accepted = true;
    // m_action tells which list is on screen: without that test, accepting the second list would
    // show it again instead of closing.
    if (m_action == AppConstants::SHOW_ALERT && !m_notificationList.isEmpty()) {
        show(m_notificationList, m_nextTitle, AppConstants::SHOW_NOTIFICATION);
        return;
    }
    emit changed();
    close(ViewStack::SlideRight);
}

void AlertNotificationPM::doDecline()
{
    if (m_closed)
        return;
    // Set before close(), which picks the answer from it. A second list still waiting is never
    // shown.
    m_accepted = false;
    emit changed();
    close(ViewStack::SlideRight);
}

bool AlertNotificationPM::onBack()
{
    close(ViewStack::SlideRight);
    return true;
}

void AlertNotificationPM::show(const XmlRecordList& records, const QString& title, const QString& action)
{
    m_list->setRecords(records);
    m_title = title;
    m_action = action;
    emit changed();
}

void AlertNotificationPM::close(const QString& transition)
{
    // A second tap while the slide runs must not pop the caller's view too.
    if (m_closed || !viewStack() || viewStack()->topPresenter() != this)
        return;
    // Set before the pop, so that a call arriving while the pop runs already finds the view
    // closed. The early return above leaves it false, and a later attempt can still succeed.
    m_closed = true;
    viewStack()->pop(m_accepted ? AppConstants::ANSWER_ACCEPT : AppConstants::ANSWER_DENY, transition);
}
