-- Employees: the rights of each database user for sensitive actions (1 = allowed).
CREATE TABLE korva_rh.funcionario (
  username                     varchar(30) PRIMARY KEY CHECK (username = upper(username)),
  permite_cliente_dev_romaneio numeric(1),
  encerrar_item_expedicao      numeric(1),
  liberar_expedicao            numeric(1),
  cte_permitir_faturar         numeric(1)  -- may invoice CT-e (null counts as allowed)
);

-- The staff member's own entity (whose addresses are sender candidates).
ALTER TABLE korva_rh.funcionario ADD COLUMN IF NOT EXISTS id_entidade numeric REFERENCES korva_ven.entidade;
-- ---- Load-list billing ----
-- Drivers and deliverers are employees, named by code.
ALTER TABLE korva_rh.funcionario
  ADD COLUMN IF NOT EXISTS codigo_funcionario        numeric UNIQUE,
  ADD COLUMN IF NOT EXISTS nome                      varchar(100),
  ADD COLUMN IF NOT EXISTS id_entidade               numeric,
  ADD COLUMN IF NOT EXISTS visualizar_pedidos        numeric(1),
  ADD COLUMN IF NOT EXISTS visualiza_pedidos_usuario numeric(1),
  ADD COLUMN IF NOT EXISTS alterar_pedidos           numeric(1),
  ADD COLUMN IF NOT EXISTS altera_pedido_aprovado    numeric(1),
  ADD COLUMN IF NOT EXISTS cancelar_pedido           numeric(1),
  ADD COLUMN IF NOT EXISTS visualizar_regioes        numeric(1);
-- The driver's licence number, kept by the staff register.
ALTER TABLE korva_rh.funcionario ADD COLUMN IF NOT EXISTS cnh varchar(20);

-- ---- Checks before invoicing ----
ALTER TABLE korva_rh.funcionario
  ADD COLUMN IF NOT EXISTS libera_carregamento_divergente numeric(1),
  ADD COLUMN IF NOT EXISTS libera_pedido_sem_sintegra     numeric(1);

CREATE INDEX funcionario_subordinado_subordinado ON korva_rh.funcionario_subordinado (codigo_subordinado);

-- ---- Invoiced-documents list: the list's own screen ----
-- May add, change and delete the invoices of a load list (1).
ALTER TABLE korva_rh.funcionario
  ADD COLUMN IF NOT EXISTS alterar_nota_saida numeric(1);
-- ---- Load-list closing screen ----
ALTER TABLE korva_rh.funcionario
  ADD COLUMN IF NOT EXISTS permite_inf_qtde_ganchos_roman numeric(1),
  ADD COLUMN IF NOT EXISTS permite_inf_qtde_pallet_roman  numeric(1);
-- ---- Freight of the closing screen ----
-- May close, reopen and alter the freight of a load list (1).
ALTER TABLE korva_rh.funcionario
  ADD COLUMN IF NOT EXISTS permite_fechamento_frete_venda numeric(1);
-- ---- Boleto generation ----
-- 'V': the user's merged boletos are opened for viewing, not printed.
ALTER TABLE korva_rh.funcionario
  ADD COLUMN IF NOT EXISTS modo_emissao_documento_edoc varchar(1);
