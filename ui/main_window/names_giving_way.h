#pragma once

#include <QFontMetricsF>
#include <QString>

#include <functional>
#include <optional>

// A text built around the teams' names (`with_names` makes it with each name elided to the width
// it is given) made to fit (`fits` says whether a text does): the names give way alike, as
// little as lets the text fit, and never to less than the width of three wide letters. Nothing when even then it
// does not fit.
std::optional<QString> with_names_giving_way(const QFontMetricsF& metrics,
                                             const std::function<QString(qreal name_width)>& with_names,
                                             const std::function<bool(const QString&)>& fits);

// The narrowest a name is elided to: three wide letters and an ellipsis.
qreal shortest_name_width(const QFontMetricsF& metrics);

// The longest beginning of `text`, ended by an ellipsis, that fits; the text when it fits whole.
QString end_giving_way(const QString& text, const std::function<bool(const QString&)>& fits);
