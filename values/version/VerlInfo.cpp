// Product version information library. Quorra links against it.
