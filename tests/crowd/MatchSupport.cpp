// The match tests' shared fixture, compiled into this program as well.
#include "match/MatchTestSupport.cpp"
