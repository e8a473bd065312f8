-- A receivable title's header (number, customer, agent, commitment, cost object, index, value, daily interest,
-- collection species, the three dates) is changed by a module role's own statement, on a title of any origin but
-- invoicing, monthly fees and forecasts, only with ALTERAR_TITULO = '1', as the title screen allows it. A change is
-- one the screen would show: its save writes the days without their time and an empty value or interest as 0, and
-- its after-post moves the due date to the company's next business day. A title the same connection stored keeps
-- the new title's profile (the screen goes on editing a title it saved on the way, the conversion dialog changes
-- the titles it just made). The owner and its routines write as they are.

ALTER TABLE korva_fin.titulo_receber ADD COLUMN IF NOT EXISTS conexao_inclusao text;

-- This connection, as the server knows it (no one can take another's: the backend's start is its own).
CREATE FUNCTION korva_fin.titulo_receber__conexao() RETURNS text
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
  SELECT CASE WHEN a.backend_start IS NOT NULL THEN concat(a.pid, ' ', a.backend_start) END
    FROM pg_catalog.pg_stat_get_activity(pg_catalog.pg_backend_pid()) a
$$;

CREATE FUNCTION korva_fin.titulo_receber_cabecalho_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_vencimento timestamp;
BEGIN
  IF TG_OP = 'INSERT' THEN
    NEW.conexao_inclusao := korva_fin.titulo_receber__conexao();
    RETURN NEW;
  END IF;
  NEW.conexao_inclusao := OLD.conexao_inclusao;
  IF coalesce(OLD.origem, '') IN ('F', 'M', 'P')
     OR has_column_privilege(current_user, 'korva_ven.pedido', 'usuario_habilitacao', 'UPDATE') THEN
    RETURN NEW;
  END IF;
  v_vencimento := date_trunc('day', NEW.data_vencimento);
  IF v_vencimento IS DISTINCT FROM date_trunc('day', OLD.data_vencimento)
     AND v_vencimento = korva_fin.pkg_financeiro__vencimento_prorrogado(NEW.codigo_empresa_local, OLD.data_vencimento) THEN
    v_vencimento := date_trunc('day', OLD.data_vencimento);
  END IF;
  IF ROW(NEW.numero_titulo, NEW.codigo_cliente, NEW.codigo_representante, NEW.codigo_empenho, NEW.codigo_objeto_custo,
         NEW.codigo_indice, coalesce(NEW.valor, 0), coalesce(NEW.mora_diaria, 0), NEW.id_especie_cobranca,
         date_trunc('day', NEW.data_emissao), date_trunc('day', NEW.data_vencimento_original), v_vencimento, NEW.origem)
     IS NOT DISTINCT FROM
     ROW(OLD.numero_titulo, OLD.codigo_cliente, OLD.codigo_representante, OLD.codigo_empenho, OLD.codigo_objeto_custo,
         OLD.codigo_indice, coalesce(OLD.valor, 0), coalesce(OLD.mora_diaria, 0), OLD.id_especie_cobranca,
         date_trunc('day', OLD.data_emissao), date_trunc('day', OLD.data_vencimento_original),
         date_trunc('day', OLD.data_vencimento), OLD.origem)
     OR OLD.conexao_inclusao = korva_fin.titulo_receber__conexao()
     OR EXISTS (SELECT 1 FROM korva_rh.funcionario f
                 WHERE f.username = upper(session_user) AND f.alterar_titulo = '1') THEN
    RETURN NEW;
  END IF;
  RAISE EXCEPTION 'Usuário sem permissão para alterar o título a receber %.', OLD.numero_titulo USING ERRCODE = '42501';
END $$;
CREATE TRIGGER titulo_receber_cabecalho_confere BEFORE INSERT OR UPDATE ON korva_fin.titulo_receber
  FOR EACH ROW EXECUTE FUNCTION korva_fin.titulo_receber_cabecalho_confere();

-- A collection-species change recorded by this transaction gives an open manual title of another bank the new
-- species' fine and daily interest (by the installation's methods), for every user: the instruction screen's own
-- write, from the instruction and the species themselves.
CREATE FUNCTION korva_fin.pkg_instrucao_titulo__mora_multa_especie(p_sequencial_instrucao numeric,
                                                                   p_id_especie_cobranca numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_titulo numeric;
  e        record;
  t        record;
  v_mora   text;
  v_multa  text;
BEGIN
  SELECT it.sequencial_titulo_receber INTO v_titulo
    FROM korva_fin.instrucao_titulo it
    JOIN korva_fin.instrucao_cobranca ic ON ic.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca
   WHERE it.sequencial_instrucao_receber = p_sequencial_instrucao AND ic.campo_modificacao = 'I'
     AND it.transacao_inclusao = pg_current_xact_id_if_assigned()::text::bigint;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'A instrução % não é uma troca de espécie de cobrança desta operação.', p_sequencial_instrucao
      USING ERRCODE = '42501';
  END IF;
  SELECT ec.tipo, ec.codigo_banco, ec.percentual_mora_diaria, ec.multa INTO e
    FROM korva_fin.especie_cobranca ec WHERE ec.id_especie_cobranca = p_id_especie_cobranca;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  SELECT tr.origem, tr.codigo_banco, tr.valor, tr.codigo_empresa INTO t
    FROM korva_fin.titulo_receber tr WHERE tr.sequencial_titulo_receber = v_titulo AND tr.data_baixa IS NULL FOR UPDATE;
  IF NOT FOUND OR t.origem IS DISTINCT FROM 'D' OR e.tipo IS DISTINCT FROM 'CO'
     OR coalesce(t.codigo_banco, 0) = coalesce(e.codigo_banco, 0) THEN
    RETURN;
  END IF;
  IF korva.permissao_empresa(t.codigo_empresa) <> 1 THEN
    RAISE EXCEPTION 'Usuário % sem permissão na empresa % do título %', upper(session_user),
                    coalesce(t.codigo_empresa::text, '(nenhuma)'), v_titulo USING ERRCODE = '42501';
  END IF;
  SELECT upper(c.calculo_mora), upper(c.calculo_multa) INTO v_mora, v_multa FROM korva.config_korva c LIMIT 1;
  UPDATE korva_fin.titulo_receber
     SET multa = CASE WHEN v_multa = 'METODO_C' THEN coalesce(t.valor, 0) * coalesce(e.multa, 0) / 100
                      ELSE coalesce(e.multa, 0) END,
         mora_diaria = CASE WHEN v_mora = 'METODO_C' THEN coalesce(e.percentual_mora_diaria, 0)
                            ELSE coalesce(t.valor, 0) * coalesce(e.percentual_mora_diaria, 0) / 100 END
   WHERE sequencial_titulo_receber = v_titulo;
END $$;
