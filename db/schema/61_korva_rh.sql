-- Employees' right to invoice CT-e (null or 1 allowed). The table is the
-- employees' rights table; it is made here only when no earlier file did.
CREATE TABLE IF NOT EXISTS korva_rh.funcionario (
  username varchar(30) PRIMARY KEY CHECK (username = upper(username))
);
ALTER TABLE korva_rh.funcionario ADD COLUMN IF NOT EXISTS cte_permitir_faturar numeric(1);
