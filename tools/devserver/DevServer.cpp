// The local test server grows here with the login road.
