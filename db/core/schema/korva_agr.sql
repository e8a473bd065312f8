-- Agribusiness: rural properties named on invoices.

