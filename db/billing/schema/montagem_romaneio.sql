-- Load-list builders: the route planner's state of an order, the right to
-- change a load list already handed to it, and the orders still available
-- for a load list by company and emission date.
ALTER TABLE korva_ven.pedido_integracao ADD COLUMN IF NOT EXISTS situacao_integracao varchar(1);
ALTER TABLE korva_rh.funcionario ADD COLUMN IF NOT EXISTS permite_alterar_rom_integrado numeric(1);
CREATE INDEX IF NOT EXISTS pedido_disponivel_romaneio
  ON korva_ven.pedido (codigo_empresa, data_emissao) WHERE sequencial_romaneio IS NULL;
