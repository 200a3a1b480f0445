#pragma once

#include <QtGlobal>

class Database;
class XmlAnswer;

// Parts of an assignment that both the employee's and the manager's answers carry.
namespace AssignmentParts {
// categories/category with name and projects/project (projectId, projectName).
void writeCategories(Database& db, XmlAnswer& out, qint64 assignmentId);
// services/service and hourTypes/hourType; the plain hour type has id "0".
void writeServicesAndHourTypes(Database& db, XmlAnswer& out, qint64 assignmentId);
} // namespace AssignmentParts
