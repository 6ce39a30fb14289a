// SPDX-License-Identifier: MIT
#include "language/statement_kind.h"

namespace korvane {

// Maps a statement kind to its tag or operator text and sorts kinds into assignments, operators
// and conditions, without any state. The texts are views of string literals, so they stay valid
// for the whole run. The analysis pass tests IsOperatorKind first, then uses OperatorText both to
// cut the line and as the operator it records.
std::string_view StatementKindText(StatementKind kind) {
  switch (kind) {
    case StatementKind::MST_BEGIN:
      return "MST_BEGIN";
    case StatementKind::MST_END:
      return "MST_END";
    case StatementKind::MST_VAR:
      return "MST_VAR";
    case StatementKind::OST_IF:
      return "OST_IF";
    case StatementKind::OST_THEN:
      return "OST_THEN";
    case StatementKind::OST_ELSE:
      return "OST_ELSE";
    case StatementKind::OST_RDLN:
      return "OST_RDLN";
    case StatementKind::APP_CONST:
      return "APP_CONST";
    case StatementKind::APP_PLUS:
      return "APP_PLUS";
    case StatementKind::APP_MINUS:
      return "APP_MINUS";
    case StatementKind::APP_AND:
      return "APP_AND";
    case StatementKind::APP_OR:
      return "APP_OR";
    case StatementKind::APP_SHL:
      return "APP_SHL";
    case StatementKind::APP_SHR:
      return "APP_SHR";
    case StatementKind::CND_MORE:
      return "CND_MORE";
    case StatementKind::CND_LESS:
      return "CND_LESS";
    case StatementKind::CND_EQUAL:
      return "CND_EQUAL";
    case StatementKind::UNKNOWN_STRING:
      return "UNKNOWN_STRING";
  }
  // Reached only by a value outside the enumeration; with no default label above, a compiler can
  // warn when a new kind lacks its tag.
  return "UNKNOWN_STRING";
}

bool IsAssignmentKind(StatementKind kind) {
  return kind == StatementKind::APP_CONST || IsOperatorKind(kind);
}

// A kind added here also becomes an assignment kind and needs its text in OperatorText.
bool IsOperatorKind(StatementKind kind) {
  switch (kind) {
    case StatementKind::APP_PLUS:
    case StatementKind::APP_MINUS:
    case StatementKind::APP_AND:
    case StatementKind::APP_OR:
    case StatementKind::APP_SHL:
    case StatementKind::APP_SHR:
      return true;
    default:
      return false;
  }
}

bool IsConditionKind(StatementKind kind) {
  return kind == StatementKind::CND_MORE || kind == StatementKind::CND_LESS ||
         kind == StatementKind::CND_EQUAL;
}

// The word operators carry their spaces, so "a:=b and c;" is cut into "b" and "c", and RewritePass
// can join the parts again without adding any.
std::string_view OperatorText(StatementKind kind) {
  switch (kind) {
    case StatementKind::APP_PLUS:
      return "+";
    case StatementKind::APP_MINUS:
      return "-";
    case StatementKind::APP_AND:
      return " and ";
    case StatementKind::APP_OR:
      return " or ";
    case StatementKind::APP_SHL:
      return " shl ";
    case StatementKind::APP_SHR:
      return " shr ";
    default:
      return "";
  }
}

}  // namespace korvane
