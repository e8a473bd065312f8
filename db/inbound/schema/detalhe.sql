-- The inbound-invoice detail and its header rules (loads after the payables'
-- purchase-order links, which its view reads).
ALTER TABLE korva_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS senha                        numeric,
  ADD COLUMN IF NOT EXISTS nota_saida                   numeric,
  ADD COLUMN IF NOT EXISTS conferida                    varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_empenho               numeric,
  ADD COLUMN IF NOT EXISTS documento                    varchar(20),
  ADD COLUMN IF NOT EXISTS numero_complemento           numeric,
  ADD COLUMN IF NOT EXISTS uf_destino                   varchar(2),
  ADD COLUMN IF NOT EXISTS nota_complemento             numeric,
  ADD COLUMN IF NOT EXISTS serie_complemento            varchar(3),
  ADD COLUMN IF NOT EXISTS codigo_funcionario           numeric,
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_dev    numeric,
  ADD COLUMN IF NOT EXISTS id_recepcao_produto          numeric,
  ADD COLUMN IF NOT EXISTS id_conta_corrente_agente     numeric,
  ADD COLUMN IF NOT EXISTS id_ordem_compra_animal       numeric,
  ADD COLUMN IF NOT EXISTS valor_imposto_importacao     numeric(15,2),
  ADD COLUMN IF NOT EXISTS forma_pagamento              numeric,
  ADD COLUMN IF NOT EXISTS tipo_documentos_relacionados varchar(2),
  ADD COLUMN IF NOT EXISTS rateio_manual                numeric(1),
  ADD COLUMN IF NOT EXISTS id_contrato                  numeric,
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar      numeric,
  ADD COLUMN IF NOT EXISTS vencimento_parcela           timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS id_conta_corrente_entidade   numeric,
  ADD COLUMN IF NOT EXISTS voucher                      numeric,
  ADD COLUMN IF NOT EXISTS voucher_utilizado            numeric,
  ADD COLUMN IF NOT EXISTS origem_frete                 numeric,
  ADD COLUMN IF NOT EXISTS destino_frete                numeric,
  ADD COLUMN IF NOT EXISTS regra_financeira_devolucao   numeric,
  ADD COLUMN IF NOT EXISTS usuario_baixa_divergencia    varchar(30),
  ADD COLUMN IF NOT EXISTS justificativa_baixa_divergen varchar(4000),
  ADD COLUMN IF NOT EXISTS forma_calculo_difal          varchar(2),
  ADD COLUMN IF NOT EXISTS importacao_drovelin_api      timestamp(0) without time zone;
-- The duplicate-number check and the numbering of own documents.
CREATE INDEX IF NOT EXISTS nota_entrada_numero ON korva_mat.nota_entrada (codigo_empresa, nota_entrada, serie);

CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_senha_nota;

ALTER TABLE korva_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS ativa                         numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS exige_ordem_compra_animais    numeric(1),
  ADD COLUMN IF NOT EXISTS nota_complemento              numeric(1),
  ADD COLUMN IF NOT EXISTS solicita_numero_recepcao      numeric(1),
  ADD COLUMN IF NOT EXISTS imprime_nota_devolucao        numeric(1),
  ADD COLUMN IF NOT EXISTS validar_emissao_ordem_compra  numeric(1),
  ADD COLUMN IF NOT EXISTS possui_recepcao_fisica        numeric(1),
  ADD COLUMN IF NOT EXISTS obrigatorio_ordem_compra      numeric(1),
  ADD COLUMN IF NOT EXISTS valida_comissao               numeric(1),
  ADD COLUMN IF NOT EXISTS valida_comissao_compra        numeric(1),
  ADD COLUMN IF NOT EXISTS valida_fechamento_frete_compra numeric(1),
  ADD COLUMN IF NOT EXISTS efd_registroc100              numeric(1),
  ADD COLUMN IF NOT EXISTS exige_ordem_abastecimento     numeric(1),
  ADD COLUMN IF NOT EXISTS contrato_despesa              numeric(1),
  ADD COLUMN IF NOT EXISTS realizar_apontamento_ret_rem  numeric(1);

ALTER TABLE korva_fis.modelo_documento_efd ADD COLUMN IF NOT EXISTS eletronico numeric(1);
ALTER TABLE korva_mat.estado ADD COLUMN IF NOT EXISTS codigo_orgao_sefaz numeric(2);
ALTER TABLE korva_fis.controle_timbrado ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric;

CREATE INDEX IF NOT EXISTS recepcao_produto_numero_nota ON korva_ven.recepcao_produto (numero_nota, serie);

ALTER TABLE korva_pec.propriedade_rural
  ADD COLUMN IF NOT EXISTS cnpj_propriedade varchar(14),
  ADD COLUMN IF NOT EXISTS id_pecuarista    numeric;

CREATE OR REPLACE VIEW korva_mat.v_ordem_compra_entregue AS
  SELECT o.id_ordem_compra_entregue, o.sequencial_nota_entrada, o.numero_ordem_compra, o.data_emissao
    FROM korva_mat.ordem_compra_entregue o;

-- Cattle purchase orders an inbound invoice settles.
CREATE TABLE IF NOT EXISTS korva_mat.nota_entrada_ordem_compra_gado (
  id_nota_entrada_ordem_compra_gado numeric PRIMARY KEY,
  sequencial_nota_entrada           numeric NOT NULL REFERENCES korva_mat.nota_entrada ON DELETE CASCADE,
  id_ordem_compra_animal            numeric NOT NULL
);
CREATE INDEX IF NOT EXISTS nota_entrada_ordem_compra_gado_nota
  ON korva_mat.nota_entrada_ordem_compra_gado (sequencial_nota_entrada);

-- Items of an inbound invoice received as parts of a composition.
CREATE TABLE IF NOT EXISTS korva_mat.item_entrada_composto (
  id_item_entrada_composto numeric PRIMARY KEY,
  sequencial_nota_entrada  numeric NOT NULL REFERENCES korva_mat.nota_entrada ON DELETE CASCADE,
  codigo_material          numeric,
  -- Composite rows of an inbound item: a component of the item's material put
  -- into stock on its own stock account. They are the stock module's; the
  -- detail only asks whether an invoice holds any before posting its
  -- reclassification.
  sequencial_item_entrada numeric,
  sequencial_estoque      numeric
);
CREATE INDEX IF NOT EXISTS item_entrada_composto_nota ON korva_mat.item_entrada_composto (sequencial_nota_entrada);

-- A tax observation for one company, or for every company (null).
ALTER TABLE korva_mat.observacao_imposto
  ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao numeric,
  ADD COLUMN IF NOT EXISTS codigo_empresa         numeric;

ALTER TABLE korva_ven.produto ADD COLUMN IF NOT EXISTS apuracao_quantidade_expedida numeric(1);
