// Message type ids live here once the schemas are declared.
