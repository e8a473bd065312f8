-- PERMITE_ALTERAR_ROM_INTEGRADO held by the database: without it, a user's own statement does not put an order into
-- or take it out of a load list holding an order sent to a route planner, nor move an order's loading position on
-- it, as the load-list builder bars it. A load list this connection created is its own to fill (the builder's new
-- list, the route import's, a return's). The other roads that write those columns on any load list for every user
-- (the invoicing screen's assembly and its send, the grouping, re-invoicing) are owner routines below, each checking
-- what it writes onto; the owner, its routines and the loaders write as they are.

ALTER TABLE korva_ven.romaneio ADD COLUMN IF NOT EXISTS conexao_inclusao text;

-- The connection that stored the load list, stamped by the database whatever a statement gives.
CREATE FUNCTION korva_ven.romaneio_conexao_carimba() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF TG_OP = 'INSERT' THEN
    NEW.conexao_inclusao := korva_fin.titulo_receber__conexao();
  ELSE
    NEW.conexao_inclusao := OLD.conexao_inclusao;
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER romaneio_conexao_carimba BEFORE INSERT OR UPDATE ON korva_ven.romaneio
  FOR EACH ROW EXECUTE FUNCTION korva_ven.romaneio_conexao_carimba();

-- The route planner a company's orders are sent to, as the builder names it ('' for a company without a layout).
CREATE FUNCTION korva_ven.romaneio__nome_roteirizador(p_codigo_empresa numeric) RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT coalesce((SELECT CASE pa.layout_exportacao_dados WHEN 1 THEN 'Roteirizador' WHEN 2 THEN 'Roteirizador Visilog'
                                                          WHEN 3 THEN 'Pathfind' ELSE '' END
                     FROM korva_ven.parametros pa WHERE pa.codigo_empresa = p_codigo_empresa), '')
$$;

-- The route planner that holds an order of the load list, NULL when none does.
CREATE FUNCTION korva_ven.romaneio__roteirizador(p_sequencial_romaneio numeric) RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT max(korva_ven.romaneio__nome_roteirizador(p.codigo_empresa))
    FROM korva_ven.pedido p
    JOIN korva_ven.pedido_integracao pi ON pi.sequencial_pedido = p.sequencial_pedido
   WHERE p.sequencial_romaneio = p_sequencial_romaneio
     AND coalesce(pi.situacao_integracao, 'P') IN ('E', 'R')
  HAVING count(*) > 0
$$;

CREATE FUNCTION korva_ven.pedido_romaneio_integrado_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_romaneio numeric;
  v_roteirizador text;
BEGIN
  IF TG_OP = 'UPDATE' AND NEW.sequencial_romaneio IS NOT DISTINCT FROM OLD.sequencial_romaneio
     AND NEW.ordem_carregamento IS NOT DISTINCT FROM OLD.ordem_carregamento THEN
    RETURN NEW;
  END IF;
  IF has_column_privilege(current_user, 'korva_ven.pedido', 'usuario_habilitacao', 'UPDATE')
     OR EXISTS (SELECT 1 FROM korva_rh.funcionario f
                 WHERE f.username = upper(session_user) AND f.permite_alterar_rom_integrado = 1) THEN
    RETURN NEW;
  END IF;
  -- The load list the order leaves (with the order still on it) and the one it enters.
  FOREACH v_romaneio IN ARRAY ARRAY[CASE WHEN TG_OP = 'UPDATE' THEN OLD.sequencial_romaneio END,
                                    NEW.sequencial_romaneio] LOOP
    CONTINUE WHEN v_romaneio IS NULL;
    CONTINUE WHEN EXISTS (SELECT 1 FROM korva_ven.romaneio r
                           WHERE r.sequencial_romaneio = v_romaneio
                             AND r.conexao_inclusao = korva_fin.titulo_receber__conexao());
    v_roteirizador := korva_ven.romaneio__roteirizador(v_romaneio);
    IF v_roteirizador IS NOT NULL THEN
      RAISE EXCEPTION 'Atenção! Usuário sem permissão para alterar a carga de um romaneio que já foi integrado no %! Verifique!',
        v_roteirizador USING ERRCODE = '42501';
    END IF;
  END LOOP;
  RETURN NEW;
END $$;
CREATE TRIGGER pedido_romaneio_integrado_confere BEFORE INSERT OR UPDATE OF sequencial_romaneio, ordem_carregamento
  ON korva_ven.pedido FOR EACH ROW EXECUTE FUNCTION korva_ven.pedido_romaneio_integrado_confere();

-- The load list and the order are of companies the user works in.
CREATE FUNCTION korva_ven.romaneio__confere_empresas(p_sequencial_romaneio numeric, p_sequencial_pedido numeric)
RETURNS void
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_empresa numeric;
BEGIN
  SELECT r.codigo_empresa INTO v_empresa FROM korva_ven.romaneio r WHERE r.sequencial_romaneio = p_sequencial_romaneio;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Romaneio % não encontrado.', coalesce(trim_scale(p_sequencial_romaneio)::text, '')
      USING ERRCODE = 'P0001';
  END IF;
  IF korva.permissao_empresa(v_empresa) <> 1 THEN
    RAISE EXCEPTION 'Usuário % sem permissão na empresa %', upper(session_user), coalesce(v_empresa::text, '(nenhuma)')
      USING ERRCODE = '42501';
  END IF;
  IF p_sequencial_pedido IS NULL THEN
    RETURN;
  END IF;
  SELECT p.codigo_empresa INTO v_empresa FROM korva_ven.pedido p WHERE p.sequencial_pedido = p_sequencial_pedido;
  IF FOUND AND korva.permissao_empresa(v_empresa) <> 1 THEN
    RAISE EXCEPTION 'Usuário % sem permissão na empresa %', upper(session_user), coalesce(v_empresa::text, '(nenhuma)')
      USING ERRCODE = '42501';
  END IF;
END $$;

-- The invoicing screen's assembly: an order onto the load list (from none, or at a new position on it); the rows
-- written, 0 when the order is on another load list. In another user's name only under that user's confirmation,
-- as a user's own statement.
CREATE FUNCTION korva_ven.pkg_romaneio__montagem_inclui_pedido(p_sequencial_romaneio numeric, p_sequencial_pedido numeric,
                                                              p_ordem_carregamento numeric,
                                                              p_usuario_inclusao_romaneio varchar,
                                                              p_data_inclusao_romaneio timestamp) RETURNS integer
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_gravados integer;
  v_pedido korva_ven.pedido%ROWTYPE;
BEGIN
  PERFORM korva_ven.romaneio__confere_empresas(p_sequencial_romaneio, p_sequencial_pedido);
  SELECT * INTO v_pedido FROM korva_ven.pedido p
   WHERE p.sequencial_pedido = p_sequencial_pedido
     AND (p.sequencial_romaneio IS NULL OR p.sequencial_romaneio = p_sequencial_romaneio)
     FOR UPDATE;
  IF NOT FOUND THEN
    RETURN 0;
  END IF;
  IF p_usuario_inclusao_romaneio IS NOT NULL AND p_usuario_inclusao_romaneio <> upper(session_user)
     AND p_usuario_inclusao_romaneio IS DISTINCT FROM v_pedido.usuario_inclusao_romaneio
     AND NOT korva_ven.pkg_romaneio__usa_confirmacao_inadimplente(p_sequencial_pedido, v_pedido.codigo_empresa,
                                                                 v_pedido.codigo_cliente, p_usuario_inclusao_romaneio) THEN
    RAISE EXCEPTION 'Inclusão do pedido % no romaneio em nome de % sem a confirmação desse usuário.',
      p_sequencial_pedido, p_usuario_inclusao_romaneio USING ERRCODE = '42501';
  END IF;
  UPDATE korva_ven.pedido
     SET sequencial_romaneio = p_sequencial_romaneio, usuario_inclusao_romaneio = p_usuario_inclusao_romaneio,
         data_inclusao_romaneio = p_data_inclusao_romaneio, ordem_carregamento = p_ordem_carregamento
   WHERE sequencial_pedido = p_sequencial_pedido
     AND (sequencial_romaneio IS NULL OR sequencial_romaneio = p_sequencial_romaneio);
  GET DIAGNOSTICS v_gravados = ROW_COUNT;
  RETURN v_gravados;
END $$;

-- The assembly's removal: the order off the load list it is on; the rows written.
CREATE FUNCTION korva_ven.pkg_romaneio__montagem_retira_pedido(p_sequencial_romaneio numeric,
                                                              p_sequencial_pedido numeric) RETURNS integer
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_retirados integer;
BEGIN
  PERFORM korva_ven.romaneio__confere_empresas(p_sequencial_romaneio, p_sequencial_pedido);
  UPDATE korva_ven.pedido
     SET sequencial_romaneio = NULL, usuario_inclusao_romaneio = NULL, data_inclusao_romaneio = NULL
   WHERE sequencial_pedido = p_sequencial_pedido AND sequencial_romaneio = p_sequencial_romaneio;
  GET DIAGNOSTICS v_retirados = ROW_COUNT;
  RETURN v_retirados;
END $$;

-- The send's reversal: the order loaded last is delivered first. Only a load list none of whose orders is invoiced.
CREATE FUNCTION korva_ven.pkg_romaneio__inverte_ordem_carregamento(p_sequencial_romaneio numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  PERFORM korva_ven.romaneio__confere_empresas(p_sequencial_romaneio, NULL);
  IF EXISTS (SELECT 1 FROM korva_ven.pedido p
              WHERE p.sequencial_romaneio = p_sequencial_romaneio AND p.situacao = 'F') THEN
    RAISE EXCEPTION 'O romaneio % já possui pedido faturado.', trim_scale(p_sequencial_romaneio) USING ERRCODE = 'P0001';
  END IF;
  UPDATE korva_ven.pedido p
     SET ordem_carregamento = x.ordem
    FROM (SELECT i.sequencial_pedido,
                 row_number() OVER (ORDER BY i.ordem_carregamento DESC NULLS LAST, i.sequencial_pedido DESC) ordem
            FROM korva_ven.pedido i
           WHERE i.sequencial_romaneio = p_sequencial_romaneio) x
   WHERE p.sequencial_pedido = x.sequencial_pedido;
END $$;

-- The grouping: an order of another load list onto the target, after the highest position among the target's
-- orders of its situation and company; the load list it came from is kept.
CREATE FUNCTION korva_ven.pkg_romaneio__agrupa_pedido(p_alvo numeric, p_sequencial_pedido numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_origem numeric;
BEGIN
  SELECT p.sequencial_romaneio INTO v_origem FROM korva_ven.pedido p WHERE p.sequencial_pedido = p_sequencial_pedido;
  IF v_origem IS NULL OR v_origem = p_alvo THEN
    RAISE EXCEPTION 'O pedido % não está em outro romaneio.', coalesce(trim_scale(p_sequencial_pedido)::text, '')
      USING ERRCODE = 'P0001';
  END IF;
  PERFORM korva_ven.romaneio__confere_empresas(v_origem, p_sequencial_pedido);
  PERFORM korva_ven.romaneio__confere_empresas(p_alvo, NULL);
  UPDATE korva_ven.pedido p
     SET sequencial_romaneio_anterior = p.sequencial_romaneio,
         sequencial_romaneio = p_alvo,
         ordem_carregamento = (SELECT coalesce(max(coalesce(o.ordem_carregamento, 0)), 0) + 1
                                 FROM korva_ven.pedido o
                                WHERE o.sequencial_romaneio = p_alvo
                                  AND o.situacao = p.situacao
                                  AND o.codigo_empresa = p.codigo_empresa)
   WHERE p.sequencial_pedido = p_sequencial_pedido;
END $$;

-- Re-invoicing: the re-invoiced order onto the load list its bulletin row names (written just before).
CREATE FUNCTION korva_ven.pkg_romaneio__refaturamento_pedido(p_sequencial_romaneio numeric, p_sequencial_pedido numeric,
                                                            p_id_boletim_ocorrencia_dev numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM korva_ven.boletim_pedido_refaturado b
                  WHERE b.id_boletim_ocorrencia_dev = p_id_boletim_ocorrencia_dev
                    AND b.sequencial_romaneio = p_sequencial_romaneio
                    AND b.sequencial_pedido = p_sequencial_pedido) THEN
    RAISE EXCEPTION 'O pedido % não é refaturamento do romaneio %.', coalesce(trim_scale(p_sequencial_pedido)::text, ''),
      coalesce(trim_scale(p_sequencial_romaneio)::text, '') USING ERRCODE = 'P0001';
  END IF;
  PERFORM korva_ven.romaneio__confere_empresas(p_sequencial_romaneio, p_sequencial_pedido);
  UPDATE korva_ven.pedido SET ordem_carregamento = 0, sequencial_romaneio = p_sequencial_romaneio
   WHERE sequencial_pedido = p_sequencial_pedido;
END $$;

-- The route planner's row of an order is what the rule reads: a user without the right does not take it off an
-- order left on a load list (the order screen deletes it only with the order itself, hence at the commit) nor
-- turn its state away from sent.
CREATE FUNCTION korva_ven.pedido_integracao_romaneio_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_romaneio numeric;
BEGIN
  IF coalesce(OLD.situacao_integracao, 'P') NOT IN ('E', 'R')
     OR (TG_OP = 'UPDATE' AND coalesce(NEW.situacao_integracao, 'P') IN ('E', 'R'))
     OR has_column_privilege(current_user, 'korva_ven.pedido', 'usuario_habilitacao', 'UPDATE')
     OR EXISTS (SELECT 1 FROM korva_rh.funcionario f
                 WHERE f.username = upper(session_user) AND f.permite_alterar_rom_integrado = 1) THEN
    RETURN NULL;
  END IF;
  SELECT p.sequencial_romaneio INTO v_romaneio FROM korva_ven.pedido p WHERE p.sequencial_pedido = OLD.sequencial_pedido;
  IF v_romaneio IS NULL
     OR EXISTS (SELECT 1 FROM korva_ven.romaneio r
                 WHERE r.sequencial_romaneio = v_romaneio
                   AND r.conexao_inclusao = korva_fin.titulo_receber__conexao()) THEN
    RETURN NULL;
  END IF;
  RAISE EXCEPTION 'Atenção! Usuário sem permissão para alterar a carga de um romaneio que já foi integrado no %! Verifique!',
    korva_ven.romaneio__nome_roteirizador((SELECT p.codigo_empresa FROM korva_ven.pedido p
                                            WHERE p.sequencial_pedido = OLD.sequencial_pedido)) USING ERRCODE = '42501';
END $$;
CREATE CONSTRAINT TRIGGER pedido_integracao_romaneio_confere AFTER UPDATE OR DELETE ON korva_ven.pedido_integracao
  DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION korva_ven.pedido_integracao_romaneio_confere();
