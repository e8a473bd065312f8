-- ---- Sales orders: the order list and the order header ----
-- The header record as the order screens read and write it, the tables its
-- list joins, and what the visibility rules and the record's defaults read.

ALTER TABLE korva_ven.pedido
  ADD COLUMN IF NOT EXISTS codigo_cliente_remessa         numeric,
  ADD COLUMN IF NOT EXISTS sequencial_transportadora      numeric,
  ADD COLUMN IF NOT EXISTS id_secao_comercial             numeric,
  ADD COLUMN IF NOT EXISTS sequencial_cota                numeric,
  ADD COLUMN IF NOT EXISTS comissao                       numeric(15,4),
  ADD COLUMN IF NOT EXISTS desconto_especial              numeric(15,6),
  ADD COLUMN IF NOT EXISTS condicao_desconto_valor        numeric(15,6),
  ADD COLUMN IF NOT EXISTS condicao_desconto_acrescer     numeric(15,6),
  ADD COLUMN IF NOT EXISTS valor                          numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_negociado                numeric(15,2),
  ADD COLUMN IF NOT EXISTS margem_pedido                  numeric(15,4),
  ADD COLUMN IF NOT EXISTS id_contrato                    numeric,
  ADD COLUMN IF NOT EXISTS codigo_indice                  numeric,
  ADD COLUMN IF NOT EXISTS quantidade_prevista            numeric(15,3),
  ADD COLUMN IF NOT EXISTS data_chegada                   timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS hora_chegada                   varchar(5),
  ADD COLUMN IF NOT EXISTS data_embarque                  timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS data_aprovacao                 timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS data_alteracao                 timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS data_cancelamento              timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS data_agendamento               timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS data_vencimento                timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS data_criacao                   timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS data_destino                   timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS hora_inicial                   varchar(5),
  ADD COLUMN IF NOT EXISTS hora_final                     varchar(5),
  ADD COLUMN IF NOT EXISTS usuario_digitacao              varchar(30),
  ADD COLUMN IF NOT EXISTS usuario_criacao                varchar(30),
  ADD COLUMN IF NOT EXISTS usuario_alteracao              varchar(30),
  ADD COLUMN IF NOT EXISTS usuario_aprovacao              varchar(30),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento           varchar(30),
  ADD COLUMN IF NOT EXISTS usuario_agendamento            varchar(30),
  ADD COLUMN IF NOT EXISTS usuario_destino                varchar(30),
  ADD COLUMN IF NOT EXISTS bk_usuario_aprovacao           varchar(30),
  ADD COLUMN IF NOT EXISTS bk_usuario_cancelamento        varchar(30),
  ADD COLUMN IF NOT EXISTS fechado                        numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS impresso                       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_erro                    numeric,
  ADD COLUMN IF NOT EXISTS motivo_pendencia               varchar(400),
  ADD COLUMN IF NOT EXISTS motivo_agendamento             varchar(400),
  ADD COLUMN IF NOT EXISTS sequencial_motivo_cancelamento numeric,
  ADD COLUMN IF NOT EXISTS situacao_sintegra              varchar(1),
  ADD COLUMN IF NOT EXISTS cartao_situacao                varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio_antecipado numeric,
  ADD COLUMN IF NOT EXISTS tipo_frete                     varchar(1),
  ADD COLUMN IF NOT EXISTS percentual_frete               numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_seguro                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS destaca_frete_seguro_nota_exp  numeric(1),
  ADD COLUMN IF NOT EXISTS sequencial_local_entrega       numeric,
  ADD COLUMN IF NOT EXISTS sequencial_porto               numeric,
  ADD COLUMN IF NOT EXISTS entrega_imediata               numeric(1),
  ADD COLUMN IF NOT EXISTS caixa_postal                   varchar(20),
  ADD COLUMN IF NOT EXISTS distribuicao_rede              numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS quantidade_itens               numeric,
  ADD COLUMN IF NOT EXISTS aceita_pedido_parcial          numeric(1),
  ADD COLUMN IF NOT EXISTS forma_pedido                   varchar(1),
  ADD COLUMN IF NOT EXISTS preferencia_faturamento        varchar(1),
  ADD COLUMN IF NOT EXISTS percentual_faturamento         numeric(15,4),
  ADD COLUMN IF NOT EXISTS percentual_recebimento         numeric(15,4),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao       numeric,
  ADD COLUMN IF NOT EXISTS codigo_natureza_remessa        numeric,
  ADD COLUMN IF NOT EXISTS sequencial_fatura              numeric,
  ADD COLUMN IF NOT EXISTS id_tipo_faturamento            numeric,
  ADD COLUMN IF NOT EXISTS nota_devolucao                 numeric,
  ADD COLUMN IF NOT EXISTS serie_reservado_nota           varchar(5),
  ADD COLUMN IF NOT EXISTS numero_reservado_nota          numeric,
  ADD COLUMN IF NOT EXISTS abatimento_titulo              numeric(15,2),
  ADD COLUMN IF NOT EXISTS abatimento_titulo_devolucao    numeric(15,2),
  ADD COLUMN IF NOT EXISTS id_movimento_cheque            numeric,
  ADD COLUMN IF NOT EXISTS id_cheque_troca                numeric,
  ADD COLUMN IF NOT EXISTS formato_troca                  varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_pedido_origem       numeric,
  ADD COLUMN IF NOT EXISTS sequencial_pedido_principal    numeric,
  ADD COLUMN IF NOT EXISTS origem                         varchar(1),
  ADD COLUMN IF NOT EXISTS pedido_plataforma              numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS numero_pedido_afv              varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_empresa_transferencia   numeric,
  ADD COLUMN IF NOT EXISTS codigo_empresa_destino         numeric,
  ADD COLUMN IF NOT EXISTS id_safra_cultura               numeric,
  ADD COLUMN IF NOT EXISTS id_propriedade_rural           numeric,
  ADD COLUMN IF NOT EXISTS observacao                     varchar(4000),
  ADD COLUMN IF NOT EXISTS obs_cont                       varchar(4000),
  ADD COLUMN IF NOT EXISTS observacao_certificado         varchar(4000),
  ADD COLUMN IF NOT EXISTS observacao_frete               varchar(4000),
  ADD COLUMN IF NOT EXISTS observacao_pedido              varchar(4000),
  ADD COLUMN IF NOT EXISTS observacao_nota_remessa        varchar(4000);
-- The list reads one company's period by either date.
CREATE INDEX IF NOT EXISTS pedido_empresa_emissao ON korva_ven.pedido (codigo_empresa, data_emissao);
CREATE INDEX IF NOT EXISTS pedido_empresa_faturamento ON korva_ven.pedido (codigo_empresa, data_faturamento);
CREATE INDEX IF NOT EXISTS pedido_origem ON korva_ven.pedido (sequencial_pedido_origem);
CREATE INDEX IF NOT EXISTS nota_saida_sequencial_pedido ON korva_mat.nota_saida (sequencial_pedido);

ALTER TABLE korva_ven.item_pedido
  ADD COLUMN IF NOT EXISTS peso_medio_estoque   numeric(15,3),
  ADD COLUMN IF NOT EXISTS quantidade_corte     numeric(15,3),
  ADD COLUMN IF NOT EXISTS composicao           numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS peso_minimo_embarque numeric(15,3);

ALTER TABLE korva_ven.parametros
  ADD COLUMN IF NOT EXISTS sq_pedido                     varchar(60),
  ADD COLUMN IF NOT EXISTS dias_maximo_entrega           numeric,
  ADD COLUMN IF NOT EXISTS tipo_dias_maximo_entrega      varchar(1) DEFAULT 'C',
  ADD COLUMN IF NOT EXISTS tabela_preco_descentralizada  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS filtro_digitacao_pedido       varchar(1),
  ADD COLUMN IF NOT EXISTS filtro_categoria_pedido       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS altera_comissao_item_pedido   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS corte_automatico_pedido       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS layout_exportacao_dados       numeric DEFAULT 0,
  ADD COLUMN IF NOT EXISTS emitir_alerta_pedido_pendente numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS emitir_alert_pedido_dt_futura numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS cancelar_aut_pedidos          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS dias_cancelamento_pedido      numeric,
  ADD COLUMN IF NOT EXISTS busca_especie_cobranca_venda  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_especie_cobranca_padrao    numeric,
  ADD COLUMN IF NOT EXISTS item_pedido_abaixo_tabela     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS ped_exibir_obs_corpo          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS ped_exibir_obs_faturamento    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_estoque_reservado     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS bloqueia_forma_expedicao      numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS modelo_impressao_pedido       numeric,
  ADD COLUMN IF NOT EXISTS ativar_controle_anali_credito numeric(1) DEFAULT 0;

ALTER TABLE korva.config_korva
  ADD COLUMN IF NOT EXISTS controla_numeracao_pedido numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS gerar_romaneio_pedido     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS multi_tabela_app_pedido   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS limite_itens_pedido       numeric,
  ADD COLUMN IF NOT EXISTS total_itens_nota          numeric;

ALTER TABLE korva_rh.funcionario
  ADD COLUMN IF NOT EXISTS permite_liberar_preco_venda numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS visualiza_frete_pedido      numeric(1) DEFAULT 0;

ALTER TABLE korva_fin.cliente
  ADD COLUMN IF NOT EXISTS sequencial_tabela_preco     numeric,
  ADD COLUMN IF NOT EXISTS exige_inf_pedido_compra_xml numeric(1) DEFAULT 0;

ALTER TABLE korva_fin.representante
  ADD COLUMN IF NOT EXISTS tipo_agente  varchar(1),
  ADD COLUMN IF NOT EXISTS venda_padrao varchar(1);

ALTER TABLE korva_fin.regiao_venda
  ADD COLUMN IF NOT EXISTS nome                   varchar(60),
  ADD COLUMN IF NOT EXISTS sequencial_setor_venda numeric;

ALTER TABLE korva_ven.tabela_preco
  ADD COLUMN IF NOT EXISTS numero_tabela            numeric,
  ADD COLUMN IF NOT EXISTS tipo_preco               varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_qtde_negociada      varchar(1),
  ADD COLUMN IF NOT EXISTS variacao_unidade_vendida numeric(1) DEFAULT 0;

ALTER TABLE korva_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS informar_qtde_aux_mov_estoque numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_cota_estoque          numeric(1) DEFAULT 0;
-- A category that needs approval says 'S'.
ALTER TABLE korva_ven.categoria_pedido ALTER COLUMN necessita_aprovacao TYPE varchar(1);

ALTER TABLE korva_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS valida_minimo_parcelas numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_minimo_parcela   numeric(15,2),
  ADD COLUMN IF NOT EXISTS tipo_integracao_api    numeric;

-- Reserved invoice numbers of an order go with it.
ALTER TABLE korva_mat.inutilizacao_nfe
  ADD COLUMN IF NOT EXISTS sequencial_pedido numeric;
CREATE INDEX IF NOT EXISTS inutilizacao_nfe_pedido ON korva_mat.inutilizacao_nfe (sequencial_pedido);

CREATE INDEX IF NOT EXISTS equipe_venda_usuario_username ON korva_ven.equipe_venda_usuario (username);

-- One row per order when the configuration controls the order numbers. No
-- key to the order: the return order entry writes it before the order exists.
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_pedido;
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_ocorrencia_pedido;
CREATE TABLE IF NOT EXISTS korva_ven.ocorrencia_pedido (
  id_ocorrencia_pedido   numeric PRIMARY KEY,
  sequencial_pedido      numeric NOT NULL,
  codigo_empresa         numeric,
  data_ult_alteracao     timestamp(0) without time zone,
  status_pedido          numeric,
  usuario_ult_alt_pedido varchar(30),
  status_faturamento     numeric,
  data_pedido            timestamp(0) without time zone
);
CREATE INDEX IF NOT EXISTS ocorrencia_pedido_pedido ON korva_ven.ocorrencia_pedido (sequencial_pedido);

-- An order re-invoiced from a return occurrence report.
CREATE TABLE IF NOT EXISTS korva_ven.boletim_pedido_refaturado (
  sequencial_pedido          numeric NOT NULL,
  id_boletim_ocorrencia_dev  numeric,
  sequencial_item_pedido     numeric
);
CREATE INDEX IF NOT EXISTS boletim_pedido_refaturado_pedido ON korva_ven.boletim_pedido_refaturado (sequencial_pedido);

CREATE INDEX IF NOT EXISTS item_distribuicao_pedido_pedido ON korva_ven.item_distribuicao_pedido (sequencial_pedido);

CREATE INDEX IF NOT EXISTS item_pedido_log_item ON korva_ven.item_pedido_log (sequencial_item_pedido);

-- The currency sign of an index, shown beside the price table.
ALTER TABLE korva_fin.indice
  ADD COLUMN IF NOT EXISTS cifra varchar(5);
ALTER TABLE korva_pcp.ordem_transferencia
  ADD COLUMN IF NOT EXISTS transf_sequencial_pedido numeric;
