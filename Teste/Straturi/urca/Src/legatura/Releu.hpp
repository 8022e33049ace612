// A header of the connection, which the subsystems below it must not reach.
