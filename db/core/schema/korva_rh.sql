-- Employees: the rights of each database user for sensitive actions (1 = allowed).
CREATE TABLE korva_rh.funcionario (
  username                     varchar(30) PRIMARY KEY CHECK (username = upper(username)),
  permite_cliente_dev_romaneio numeric(1),
  encerrar_item_expedicao      numeric(1),
  liberar_expedicao            numeric(1),
  cte_permitir_faturar         numeric(1),  -- may invoice CT-e (null counts as allowed)
  -- The staff member's own entity (whose addresses are sender candidates).
  id_entidade numeric REFERENCES korva_ven.entidade,
  -- ---- Load-list billing ----
  -- Drivers and deliverers are employees, named by code.
  codigo_funcionario        numeric UNIQUE,
  nome                      varchar(100),
  visualizar_pedidos        numeric(1),
  visualiza_pedidos_usuario numeric(1),
  alterar_pedidos           numeric(1),
  altera_pedido_aprovado    numeric(1),
  cancelar_pedido           numeric(1),
  visualizar_regioes        numeric(1),
  -- The driver's licence number, kept by the staff register.
  cnh varchar(20),
  -- ---- Checks before invoicing ----
  libera_carregamento_divergente numeric(1),
  libera_pedido_sem_sintegra     numeric(1),
  -- ---- Invoiced-documents list: the list's own screen ----
  -- May add, change and delete the invoices of a load list (1).
  alterar_nota_saida numeric(1),
  -- ---- Load-list closing screen ----
  permite_inf_qtde_ganchos_roman numeric(1),
  permite_inf_qtde_pallet_roman  numeric(1),
  -- ---- Freight of the closing screen ----
  -- May close, reopen and alter the freight of a load list (1).
  permite_fechamento_frete_venda numeric(1),
  -- ---- Boleto generation ----
  -- 'V': the user's merged boletos are opened for viewing, not printed.
  modo_emissao_documento_edoc varchar(1),
  -- Per-user rights of the receivable screens: see every title (1) and change
  -- the header of a title ('1').
  visualizar_titulo_receber numeric(1),
  alterar_titulo            varchar(1),
  permite_liberar_preco_venda numeric(1) DEFAULT 0,
  visualiza_frete_pedido      numeric(1) DEFAULT 0,
  -- The user's commission and criteria rights.
  permite_visualizar_comissao  numeric(1) DEFAULT 0,
  modo_alteracao_comissao      numeric(1) DEFAULT 0,
  permite_desativar_validacao  numeric(1) DEFAULT 0,
  visualiza_criterio_expedicao numeric(1) DEFAULT 0,
  -- Who may cancel a settlement.
  cancelar_liquidacao numeric(1) DEFAULT 0,
  -- Whether an employee sees every payable title or only their own.
  visualizar_titulo_pagar numeric(1),
  alterar_distribuicao numeric(1),
  -- ---- MDF-e: a further driver of an authorised manifest ----
  -- Drivers are the employees of the installation's driver function.
  codigo_funcao numeric,
  permite_excluir_instrucoes numeric(1) DEFAULT 0,
  permite_gerar_rom_tela_pedido numeric(1) DEFAULT 0,
  permite_prec_fora_fx_liberacao numeric(1) DEFAULT 0,
  -- The driver's id at Trafegus.
  id_motorista_trafegus numeric,
  permite_alterar_rom_integrado numeric(1),
  permite_reabrir_pedido numeric(1) DEFAULT 0,
  permite_excluir_distrib_fin numeric(1) DEFAULT 0,
  permite_excluir_ocorrencia numeric(1) DEFAULT 0
);

CREATE INDEX funcionario_subordinado_subordinado ON korva_rh.funcionario_subordinado (codigo_subordinado);

