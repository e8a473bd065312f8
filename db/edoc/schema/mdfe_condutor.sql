-- ---- MDF-e: a further driver of an authorised manifest ----
-- Drivers are the employees of the installation's driver function.
ALTER TABLE korva_rh.funcionario ADD COLUMN IF NOT EXISTS codigo_funcao numeric;
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS codigo_funcao_motorista numeric;
