// The compiled English grammar: one build function per rule, with the tests of
// its constituents, and the dispatch switches that call them by rule code. The
// parser hands it a rule code and up to five nodes and gets a new node or
// nothing. Nothing of it is built yet.
#pragma once
