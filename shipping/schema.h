// The plug-in's tables and texts in the host's administration, and their upkeep.
#pragma once

namespace kzo::shipping {

// Creates the tables and the trigger when they are missing, and upgrades old tables.
void checkSchema();
// Runs the creation script again; what exists is left as it is.
void forceUpdate();

void addPostcodeCache();
void addStreetNumberColumns();
bool hasStreetNumberColumns();
// Makes room for a tracking address.
void widenExtraCode();

// The column titles of the shipment search.
void addMissingTexts();

} // namespace kzo::shipping
