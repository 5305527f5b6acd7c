// The engine sources land here.
