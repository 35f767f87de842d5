#pragma once
// The internal forces section of one member (UI library), drawn by the inspector and the member
// window: the Start/End/Min/Max table, the probe station and the values there.

#include "analysis/results.hpp"
#include "core/units/display_units.hpp"
#include "gui/panels/member_forces.hpp"

#include <string_view>

namespace qv::gui::panels::member_forces {

// The whole section; true when its Solve button (shown only without case results) was clicked.
// The station fraction of each member is kept in widget memory and survives every change.
bool show(const analysis::CaseResults* results, const DisplayUnits& units, MemberId member);

// The parts `show` draws.
void summary_table(const analysis::MemberDiagrams& diagrams, const DisplayUnits& units, MemberId member);
// The station label, the 0, L/2 and L buttons and the slider; returns the fraction to keep.
double station_picks(double t, double length_m, LengthUnit unit);
void station_values(const MemberStationResult& station, const DisplayUnits& units, MemberId member);
void value_row(std::string_view name, std::string_view value);

}  // namespace qv::gui::panels::member_forces
